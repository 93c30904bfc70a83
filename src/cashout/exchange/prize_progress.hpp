// The part of an exchange popup that shows one prize: its large picture, a line about it, and a bar
// that says how much of it the player has.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.hpp"

namespace kalvora {

class ItemIcon;
class Slider;
class Text;

// A prize with the amount of it that an offer brings, apart as words are: "Watch +2".
std::string PrizeWithAmount(std::string_view prize, std::string_view amount);

class PrizeProgress final : public Component {
 public:
  void SetPicture(std::string_view prize);
  // A `fraction` that is no number counts as 0.
  void SetProgress(const std::string& description, std::string_view fraction);

 private:
  void Bind(Binder& binder) override;

  Ref<ItemIcon> picture;
  Ref<Text> DesText;
  Ref<Slider> slider;
  Ref<Text> sliderText;
};

}  // namespace kalvora
