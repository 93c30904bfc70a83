// The base of components that are the one action of the button on their node.
#pragma once

#include "engine/scene/component.hpp"

namespace kalvora::Vantor {

class VantorButton : public Component {
 protected:
  // Takes the node's button, adding one if there is none, and becomes its only listener.
  void Start() override;
  virtual void OnClick() {}
};

}  // namespace kalvora::Vantor
