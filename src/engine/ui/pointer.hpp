// What a component implements to hear of the pointer. Each kind of event goes to the nearest node,
// at or above the one that was hit and within its canvas, that has a running handler for it.
#pragma once

#include "engine/base/math.hpp"

namespace kalvora {

// In screen space.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;       // In this frame; at the end of a drag, its last movement.
  float wheel = 0;  // Notches; away from the player is positive.
};

// How far a pressed pointer travels before it drags, in screen units.
constexpr float kDragThreshold = 20;

class PointerDownHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;

 protected:
  ~PointerDownHandler() = default;
};

// Hears that the press which began on it is over, wherever the pointer is by then: it was released,
// or it became the drag of another node.
class PointerUpHandler {
 public:
  virtual void OnPointerUp(const PointerEvent& event) = 0;

 protected:
  ~PointerUpHandler() = default;
};

// Pressed and released on the same handler, and not dragged away by another node in between.
class ClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~ClickHandler() = default;
};

class DragHandler {
 public:
  // The pointer went down on it or on something in it; a drag may follow.
  virtual void OnGrab() {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(const PointerEvent& event) = 0;

 protected:
  ~WheelHandler() = default;
};

}  // namespace kalvora
