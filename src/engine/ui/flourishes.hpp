// Small movements that templates add to a node. They are worked out from the real clock while the
// node is drawn, so they cost nothing otherwise, go on while the game is paused, move no hit area
// and leave the transform to the code.
#pragma once

#include "engine/ui/widget.hpp"

namespace kalvora {

class Flourish : public Widget {
 protected:
  explicit Flourish(float seconds) : seconds_(seconds) {}

  // seconds: the length of one run. delay: the wait before the first.
  void Bind(Binder& binder) override;
  void OnEnable() override;

  // How many runs have passed since the flourish was enabled.
  double Runs() const;
  // How far the present run is, from 0 to 1.
  float Phase() const;

 private:
  float seconds_;
  float delay_ = 0;
  double enabledAt_ = 0;
};

// Fades in and swells, a little too far, from the scale `from`.
class PopIn : public Flourish {
 public:
  PopIn() : Flourish(0.26f) {}
  void Decorate(Surface& surface, const Rect& rect) const override;

 protected:
  void Bind(Binder& binder) override;

 private:
  float from_ = 0.7f;
};

// Breathes between its own size and the scale `to`.
class Pulse : public Flourish {
 public:
  Pulse() : Flourish(1.2f) {}
  void Decorate(Surface& surface, const Rect& rect) const override;

 protected:
  void Bind(Binder& binder) override;

 private:
  float to_ = 1.05f;
};

// Turns clockwise about its pivot, once in each run.
class Spin : public Flourish {
 public:
  Spin() : Flourish(1) {}
  void Decorate(Surface& surface, const Rect& rect) const override;
};

}  // namespace kalvora
