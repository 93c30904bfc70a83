/*
 * Turns a prize's name and a fraction in text form into a picture, a line, a bar and a percentage.
 * Picture and progress are set apart, so a caller may change one alone.
 */
#include "cashout/exchange/prize_progress.hpp"

#include "cashout/exchange/item_icon.hpp"
#include "engine/base/strings.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace kalvora {

std::string PrizeWithAmount(std::string_view prize, std::string_view amount) {
  return fmt::format("{} {}", prize, amount);
}

void PrizeProgress::SetPicture(std::string_view prize) {
  // "Watch" becomes "WatchIcon", which ItemIcon looks for under Exchange/icon/.
  picture->SetData(fmt::format("{}Icon", prize));
}

void PrizeProgress::SetProgress(const std::string& description, std::string_view fraction) {
  const float share = ParseNumber<float>(fraction).value_or(0);
  DesText->SetText(description);
  slider->SetValue(share);
  // A fraction of "0.25" sets the bar to 0.25 and reads "25.000%".
  sliderText->SetText(fmt::format("{:.3f}%", share * 100.0));
}

void PrizeProgress::Bind(Binder& binder) {
  binder.Link("picture", picture);
  binder.Link("DesText", DesText);
  binder.Link("slider", slider);
  binder.Link("sliderText", sliderText);
}

}  // namespace kalvora
