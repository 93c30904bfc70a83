/*
 * Shows the sprites in turn from a routine that waits before each one, so the image keeps its
 * earlier sprite for the first 1 / playSpeed seconds, 0.1 at a speed of 10.
 */
#include "ui/widgets/play_gif.hpp"

#include "engine/graphics/sprite.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/image.hpp"

namespace kalvora {

void PlayGif::Bind(Binder& binder) {
  binder.Read("UIArray", UIArray);
  binder.Read("Loop", Loop);
  binder.Read("playSpeed", playSpeed);
  image = node().Get<Image>();
  if (!image) binder.Fail("needs an Image on its node");
  // With no sprites a looping Play would never reach a wait and would hang the frame.
  if (UIArray.empty() || playSpeed <= 0) binder.Fail("needs sprites and a speed above 0");
}

Routine PlayGif::Play() {
  do {
    for (const Sprite* sprite : UIArray) {
      co_await Seconds{1 / playSpeed};
      image->SetSprite(sprite);
    }
  } while (Loop);
}

}  // namespace kalvora
