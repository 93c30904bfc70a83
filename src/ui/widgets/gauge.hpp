// Bars that show a share, where 1 is full, and can glide from one share to another. Each drives
// the node that its link `gauge` names.
#pragma once

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class Image;

class GaugeParent : public Component {
 public:
  // As it was given, also beyond 0 to 1.
  float Percentage() const { return percentage_; }

  // Stops a running animation and shows the share at once.
  void Initialize(float percentage);
  void UpdateGauge(float percentage);

  // An inactive gauge shows the target at once.
  void GaugeAnimation(float toPercentage, float duration);
  void GaugeAnimation(float fromPercentage, float toPercentage, float duration);

 private:
  virtual void Show(float percentage) = 0;

  RoutineHandle animation_;
  float percentage_ = 0;
};

// Sets an image's fill amount.
class GaugeImage final : public GaugeParent {
 private:
  void Bind(Binder& binder) override;
  void Show(float percentage) override;

  Ref<Image> gauge;
};

// Resizes a node along one axis about its pivot. The size that it has at first is the full one.
class SizeGauge : public GaugeParent {
 public:
  // The full length; negative until a share is first shown.
  float GaugeSize() const { return gaugeSize; }

 protected:
  explicit SizeGauge(float Vec2::*axis) : axis_(axis) {}
  void Resize(float share);

 private:
  void Bind(Binder& binder) override;

  float Vec2::*axis_;
  Ref<Node> gauge;
  float gaugeSize = -1;
  Vec2 localPosition;
};

class GaugeX final : public SizeGauge {
 public:
  GaugeX() : SizeGauge(&Vec2::x) {}

 private:
  void Show(float percentage) override { Resize(Clamp01(percentage)); }
};

class GaugeY final : public SizeGauge {
 public:
  GaugeY() : SizeGauge(&Vec2::y) {}

 private:
  void Show(float percentage) override { Resize(std::min(1.0f, percentage)); }
};

}  // namespace kalvora
