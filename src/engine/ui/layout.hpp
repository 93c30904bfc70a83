// Automatic sizes and places. A layout pass settles all widths, from the top down, and then all
// heights, so a wrapped text knows its width before it is asked for its height. It runs at the end
// of a frame, and only where something has changed.
#pragma once

#include <cstddef>
#include <optional>

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

enum class Axis { x, y };

constexpr float& Along(Vec2& vector, Axis axis) { return axis == Axis::x ? vector.x : vector.y; }
constexpr float Along(const Vec2& vector, Axis axis) {
  return axis == Axis::x ? vector.x : vector.y;
}

// A component that knows how much room its content needs, such as a text. It calls MarkLayoutDirty
// whenever its answers change for another reason than the size of its node.
class LayoutSource {
 public:
  virtual float PreferredWidth() = 0;
  // At the node's present width.
  virtual float PreferredHeight() = 0;

 protected:
  ~LayoutSource() = default;
};

// What the node asks for has changed. Cheap, and harmless where no layout listens.
void MarkLayoutDirty(Node& node);

// Lays out the node and all that depends on it, for code that cannot wait for the frame's end.
void LayOutNow(Node& node);

// What a node asks of a layout on one axis.
struct LayoutWish {
  float length = 0;
  bool yields = false;  // Its content can make do with less, or spread over more.
  float flexible = 0;
};

// By the node's LayoutElement, or else its LayoutSource, or else its present size.
LayoutWish WishOf(const Node& node, Axis axis);

void SetLength(Node& node, Axis axis, float length);

// A component that sizes its node or arranges its children.
class LayoutController : public Component {
 public:
  // For the frame loop: lays out whatever has changed.
  static void UpdateAll();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // A node is sized before its children are arranged.
  virtual void LayOut(Axis axis) = 0;
  // After a pass that leaves the node at another size than the pass before.
  virtual void OnDimensionsChanged() {}

 private:
  friend class LayoutPass;

  std::size_t signature_ = 0;
  std::optional<Vec2> reportedSize_;
  bool dirty_ = true;
};

}  // namespace kalvora
