// Moves a content node within its parent, the viewport, by drag and wheel. The content coasts when
// it is let go and springs back from beyond its ends. A Mask on the viewport does the clipping.
#pragma once

#include "engine/base/event.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/pointer.hpp"
#include "engine/ui/widget.hpp"

namespace kalvora {

class ScrollView : public Widget, public DragHandler, public WheelHandler {
 public:
  // Raised whenever the content has moved, by the player or by the code.
  Event<> onScrolled;

  Node& content() const { return *content_; }

  // From 0 at the top or left to 1 at the other end.
  float Progress() const;
  void SetProgress(float progress);
  // Scrolls no further than is needed to show a node of the content.
  void Reveal(const Node& item);
  void StopMovement() { velocity_ = wheelTravel_ = 0; }

  void OnGrab() override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;
  bool CatchesPointer() const override { return true; }

 protected:
  // horizontal; links: content, and optionally thumb, which travels its parent.
  void Bind(Binder& binder) override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  float ViewLength() const;
  // How far the content can travel, and how far it has from its top or left.
  float Range() const;
  float Offset() const;
  float Clamped(float offset) const;
  void SetOffset(float offset);
  float PointerOffset(Vec2 screenPoint) const;
  void Coast(float seconds);
  void ShowThumb();

  Ref<Node> content_;
  Ref<Node> thumb_;
  Axis axis_ = Axis::y;

  bool dragging_ = false;
  float grabOffset_ = 0;
  float lastOffset_ = 0;
  float wheelTravel_ = 0;  // What is left of the wheel's turns.
  float velocity_ = 0;     // Of the offset, in units a second.
};

}  // namespace kalvora
