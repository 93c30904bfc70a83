// A sprite, or without one a plain colour, in its node's rectangle.
#pragma once

#include "engine/base/enum_names.hpp"
#include "engine/ui/graphic.hpp"

namespace kalvora {

class Sprite;

class Image : public Graphic {
 public:
  const Sprite* sprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite) { Change(sprite_, sprite); }

  // With a border the sprite is sliced: its corners keep their size for as long as they fit.
  const Insets& border() const { return border_; }
  bool IsSliced() const { return border_ != Insets{}; }

  // From 0 to 1: how much of a `filled` image shows, from the left.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { Change(fillAmount_, Clamp01(amount)); }

  // The part of an unsliced sprite that is shown. Beyond 0 to 1 the sprite repeats.
  const Rect& uvRect() const { return uvRect_; }
  void SetUvRect(Rect uv) { Change(uvRect_, uv); }

  // Gives the node the sprite's own size.
  void SetNativeSize();

 protected:
  // sprite, border, filled, fillAmount, uv, preserveAspect. A node without a size takes the
  // sprite's.
  void Bind(Binder& binder) override;
  void BuildMesh(Mesh& mesh) override;

 private:
  template <class T>
  void Change(T& setting, const T& value) {
    if (setting == value) return;
    setting = value;
    SetMeshDirty();
  }

  Rect DrawnRect() const;

  const Sprite* sprite_ = nullptr;
  Insets border_;
  bool filled_ = false;
  float fillAmount_ = 1;
  Rect uvRect_{{0, 0}, {1, 1}};
  bool preserveAspect_ = false;
};

}  // namespace kalvora
