// A full-screen simulated ad. It takes all input while it shows, and counts down to its end.
#pragma once

#include "engine/base/callback.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {
class Button;
class Slider;
class Text;
}  // namespace kalvora

namespace kalvora::sandbox {

class AdScreen : public Component {
 public:
  // `closed` hears whether the ad ran to its end or was skipped.
  static AdScreen& Show(std::string_view view, float seconds, Callback<bool> closed);

 private:
  void Bind(Binder& binder) override;
  void OnEnable() override;
  void OnDisable() override;
  Routine CountDown(float seconds);
  void Close(bool finished);

  Ref<Button> btnSkip;
  Ref<Slider> progress;
  Ref<Text> countdown;
  Callback<bool> closed_;
};

}  // namespace kalvora::sandbox
