// Shows the praise word that ends a combo, and knows the pictures of the combo counts. Pictures and
// words are listed from a combo of two upwards; the last one serves all larger combos.
//
// Attributes: flowerWordImages, timesImages (sprites); flowerWords (terms).
#pragma once

#include <string>
#include <vector>

#include "core/singleton.hpp"
#include "engine/base/event.hpp"

namespace kalvora {

class Image;
class Sprite;
class Text;

class ComboManager final : public SceneSingleton<ComboManager> {
 public:
  void ShowFlowerWord(int times);
  // Null for a count of 0.
  const Sprite* GetTimeSprite(int times) const;

  Event<> EventOnFlowerShow;
  // Raised 0.2 s after a praise word appears: the moment for a combo gift.
  Event<> EventOnFlowerHide;

 private:
  void Bind(Binder& binder) override;
  Routine HideFlowerWordImage();

  std::vector<const Sprite*> flowerWordImages;
  std::vector<const Sprite*> timesImages;
  std::vector<std::string> flowerWords;
  Ref<Image> flowerWordImage;
  Ref<Text> flowerWordText;
  RoutineHandle hideFlowerWordRoutine;
};

}  // namespace kalvora
