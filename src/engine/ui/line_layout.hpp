// Children side by side, or one below the other.
//
// A child that measures itself (a text, another layout) gets the length it asks for, less if the
// line is too short, and the line's whole breadth. Any other child keeps its size.
#pragma once

#include "engine/ui/layout_group.hpp"

namespace kalvora {

class LineLayout : public LayoutGroup {
 protected:
  explicit LineLayout(Axis direction) : direction_(direction) {}

  // spacing, stretch
  void Bind(Binder& binder) override;
  float ContentLength(Axis axis) const override;
  void LayOut(Axis axis) override;

 private:
  void ArrangeAlong();
  void ArrangeAcross(Axis axis);

  Axis direction_;
  float spacing_ = 0;
  bool stretch_ = false;  // Gives every child the whole breadth.
};

class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(Axis::x) {}
};

class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(Axis::y) {}
};

}  // namespace kalvora
