// The base of the layouts that arrange a node's active children.
#pragma once

#include <vector>

#include "engine/ui/layout.hpp"

namespace kalvora {

class LayoutGroup : public LayoutController, public LayoutSource {
 public:
  float PreferredWidth() override { return ContentLength(Axis::x) + Padding(Axis::x); }
  float PreferredHeight() override { return ContentLength(Axis::y) + Padding(Axis::y); }

 protected:
  // padding, align
  void Bind(Binder& binder) override;
  virtual float ContentLength(Axis axis) const = 0;

  std::vector<Node*> Members() const;
  // The length inside the padding.
  float Room(Axis axis) const;
  // Where something of that length starts when aligned, from the left or top of the room.
  float AlignedStart(Axis axis, float length) const;
  void Place(Node& member, Axis axis, float start, float length) const;

 private:
  float Padding(Axis axis) const;

  Insets padding_;
  Vec2 align_{0.5f, 0.5f};  // As an anchor: (0, 1) is the top left.
};

}  // namespace kalvora
