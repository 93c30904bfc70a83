// Turns a dropdown's arrow upside down while its list is open. It sits on the list, which lives
// for just that long.
#pragma once

#include "engine/scene/node.hpp"

namespace kalvora {

class DropDownExpands final : public Component {
 public:
  bool isExpands() const { return isExpands_; }

 private:
  void Start() override;
  void OnDestroy() override;

  void SetExpands(bool expands);

  Ref<Node> DropImage;
  bool isExpands_ = false;
};

}  // namespace kalvora
