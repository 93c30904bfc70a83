/*
 * Turns the time since a widget was enabled into a zoom, a fade or a turn of the surface. OnEnable
 * stamps the start, and each Decorate works out its progress from that through Runs and Phase.
 * Nothing is advanced from frame to frame, so enabling again starts over.
 */
#include "engine/ui/flourishes.hpp"

#include "engine/templates/binder.hpp"
#include "engine/time/time.hpp"

namespace kalvora {
namespace {

constexpr float kOvershoot = 1.7f;
constexpr float kFadeShare = 0.4f;  // Of a pop.

}  // namespace

void Flourish::Bind(Binder& binder) {
  binder.Read("seconds", seconds_);
  binder.Read("delay", delay_);
  if (seconds_ <= 0) binder.Fail("seconds must be above 0");
}

void Flourish::OnEnable() { enabledAt_ = Time::RealNow(); }

double Flourish::Runs() const {
  return std::max(Time::RealNow() - enabledAt_ - delay_, 0.0) / seconds_;
}

float Flourish::Phase() const { return static_cast<float>(std::fmod(Runs(), 1)); }

void PopIn::Bind(Binder& binder) {
  Flourish::Bind(binder);
  binder.Read("from", from_);
}

void PopIn::Decorate(Surface& surface, const Rect& rect) const {
  // Phase wraps back to 0 after a run, so without this the pop would repeat.
  if (Runs() >= 1) return;
  const float left = 1 - Phase();
  // 0 at the start and 1 at the end, but too large between: with left at 0.5 it is about 1.09.
  const float swell = 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
  surface.Zoom(rect.Center(), Lerp(from_, 1.0f, swell));
  surface.alpha *= Clamp01(Phase() / kFadeShare);
}

void Pulse::Bind(Binder& binder) {
  Flourish::Bind(binder);
  binder.Read("to", to_);
}

void Pulse::Decorate(Surface& surface, const Rect& rect) const {
  if (surface.grey) return;  // What is switched off does not beckon.
  // Goes 0, 1, 0 over a run, so that one breath joins the next without a jump.
  const float breath = (1 - std::cos(Phase() * 360 * kRadiansPerDegree)) / 2;
  surface.Zoom(rect.Center(), Lerp(1.0f, to_, breath));
}

void Spin::Decorate(Surface& surface, const Rect&) const {
  surface.toScreen = surface.toScreen * Affine::From({}, -360 * Phase(), {1, 1});
}

}  // namespace kalvora
