/*
 * Keeps the current share in GaugeParent and leaves the drawing to Show, which each kind of gauge
 * overrides. Direct changes and the steps of an animation both pass through UpdateGauge, so
 * percentage_ is the share last passed to Show.
 */
#include "ui/widgets/gauge.hpp"

#include "core/delayed_call_extensions.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/image.hpp"

namespace kalvora {

void GaugeParent::Initialize(float percentage) {
  animation_.Stop();
  UpdateGauge(percentage);
}

void GaugeParent::UpdateGauge(float percentage) {
  percentage_ = percentage;
  Show(percentage);
}

void GaugeParent::GaugeAnimation(float toPercentage, float duration) {
  // In the middle of an animation percentage_ is the share reached so far, so the new glide goes
  // on from there without a jump.
  GaugeAnimation(percentage_, toPercentage, duration);
}

void GaugeParent::GaugeAnimation(float fromPercentage, float toPercentage, float duration) {
  if (!node().IsActiveInHierarchy()) {
    UpdateGauge(toPercentage);
    return;
  }
  animation_.Stop();
  animation_ = DelayedCallExtensions::CallLerpSmooth(
      *this, duration,
      [=, this](float progress) { UpdateGauge(Lerp(fromPercentage, toPercentage, progress)); },
      [=, this] { UpdateGauge(toPercentage); });
}

void GaugeImage::Bind(Binder& binder) { binder.Link("gauge", gauge); }

void GaugeImage::Show(float percentage) { gauge->SetFillAmount(percentage); }

void SizeGauge::Bind(Binder& binder) { binder.Link("gauge", gauge); }

void SizeGauge::Resize(float share) {
  Transform& bar = gauge->transform();
  Vec2 size = bar.Size();
  // The first call measures the full length, so it must come before anything else shortens the
  // bar. With a full length of 200, a share of 0.25 gives 50.
  if (gaugeSize < 0) {
    gaugeSize = size.*axis_;
    localPosition = bar.LocalPosition();
  }
  size.*axis_ = gaugeSize * share;
  bar.SetSize(size);
  bar.SetLocalPosition(localPosition);
}

}  // namespace kalvora
