/*
 * Picks words and pictures by the length of a combo and shows the word for a short time. Each new
 * word restarts one routine, which first raises the hide event and later switches the word off.
 * The lists come from the template and are checked in Bind, because the lookup relies on their
 * having an entry.
 */
#include "board/combo/combo_manager.hpp"

#include <algorithm>

#include "engine/graphics/sprite.hpp"
#include "engine/localization/localization.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace kalvora {
namespace {

constexpr int kSmallestCombo = 2;
constexpr float kUntilGiftSeconds = 0.2f;
constexpr float kThenShownSeconds = 1.8f;

template <class T>
const T& ForCombo(const std::vector<T>& list, int times) {
  // The first entry belongs to a combo of 2 and the last serves all longer ones: with four
  // entries, 2 gives index 0, 3 gives 1, and 9 gives 3. An empty list would make size() - 1 wrap
  // around.
  return list[std::min<std::size_t>(std::max(times, kSmallestCombo) - kSmallestCombo,
                                    list.size() - 1)];
}

}  // namespace

void ComboManager::Bind(Binder& binder) {
  binder.Read("flowerWordImages", flowerWordImages);
  binder.Read("flowerWords", flowerWords);
  binder.Read("timesImages", timesImages);
  if (flowerWordImages.empty() || flowerWords.empty() || timesImages.empty()) {
    binder.Fail("needs flowerWordImages, flowerWords and timesImages");
  }
  binder.Link("flowerWordImage", flowerWordImage);
  binder.Link("flowerWordText", flowerWordText);
}

void ComboManager::ShowFlowerWord(int times) {
  // No combo leaves a word that is still on show untouched.
  if (times == 0) return;
  flowerWordImage->SetSprite(ForCombo(flowerWordImages, times));
  flowerWordImage->SetNativeSize();
  flowerWordText->SetText(Localization::Translate(ForCombo(flowerWords, times)));
  // Off and on, so that a word that replaces another pops in too.
  flowerWordImage->node().SetActive(false);
  flowerWordImage->node().SetActive(true);
  EventOnFlowerShow();

  // The routine of the word before would otherwise hide this one too soon: a word shown 1 second
  // after another would vanish after 1 second instead of 2.
  hideFlowerWordRoutine.Stop();
  hideFlowerWordRoutine = StartRoutine(HideFlowerWordImage());
}

Routine ComboManager::HideFlowerWordImage() {
  co_await Seconds{kUntilGiftSeconds};
  // Listeners are told after 0.2 seconds, while the word itself stays for 2 seconds in all.
  EventOnFlowerHide();
  co_await Seconds{kThenShownSeconds};
  flowerWordImage->node().SetActive(false);
}

const Sprite* ComboManager::GetTimeSprite(int times) const {
  return times == 0 ? nullptr : ForCombo(timesImages, times);
}

}  // namespace kalvora
