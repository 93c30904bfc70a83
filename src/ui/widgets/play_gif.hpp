// Plays a row of sprites on its node's image, from the first one each time it is enabled.
//
// Attributes: UIArray (the sprites), playSpeed (10, in sprites a second), Loop (false).
#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace kalvora {

class Image;
class Sprite;

class PlayGif final : public Component {
 private:
  void Bind(Binder& binder) override;
  void OnEnable() override { StartRoutine(Play()); }
  void OnDisable() override { StopAllRoutines(); }
  Routine Play();

  std::vector<const Sprite*> UIArray;
  bool Loop = false;
  float playSpeed = 10;
  Ref<Image> image;
};

}  // namespace kalvora
