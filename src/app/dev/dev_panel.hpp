// The base of the developer's panels, which are in every build. A panel hides itself whenever it is
// shown without the developer setting `isUseDevPanel`.
#pragma once

#include "engine/scene/component.hpp"

namespace kalvora {

class DevPanel : public Component {
 public:
  // A second switch for all panels, on at first.
  static bool& isDevMode();

 private:
  void OnEnable() final;
};

}  // namespace kalvora
