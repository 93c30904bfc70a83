#include "sandbox/ads/ad_screen.hpp"

#include "engine/input/input.hpp"
#include "engine/templates/binder.hpp"
#include "engine/templates/template.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace kalvora::sandbox {

AdScreen& AdScreen::Show(std::string_view view, float seconds, Callback<bool> closed) {
  Node& node = Instantiate(view);
  node.KeepAcrossScenes();
  AdScreen& screen = *node.Get<AdScreen>();
  // Stored before the countdown starts, because the countdown ends by calling it.
  screen.closed_ = std::move(closed);
  screen.StartRoutine(screen.CountDown(seconds));
  return screen;
}

void AdScreen::Bind(Binder& binder) {
  binder.Link("btnSkip", btnSkip);
  binder.Link("progress", progress);
  binder.Link("countdown", countdown);
  btnSkip->onClick.Subscribe(this, [this] { Close(false); });
}

void AdScreen::OnEnable() { Input::SetKeyboardCaptured(true); }
void AdScreen::OnDisable() { Input::SetKeyboardCaptured(false); }

Routine AdScreen::CountDown(float seconds) {
  // Unscaled time keeps the ad running while the game's time is stopped. With 3.8 of 5 seconds
  // left the bar is at 0.24 and the text, rounded up, reads 4.
  for (float left = seconds; left > Time::kTolerance; left -= Time::UnscaledDelta()) {
    progress->SetValue(1 - left / seconds);
    countdown->SetText(fmt::format("{:.0f}", std::ceil(left)));
    co_await NextFrame{};
  }
  Close(true);
}

void AdScreen::Close(bool finished) {
  node().Destroy();
  closed_(finished);
}

}  // namespace kalvora::sandbox
