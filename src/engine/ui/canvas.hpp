// A layer of the interface: only what is below a Canvas is drawn and hit. One with no other above
// it covers the screen. A nested one keeps its place and its parents' opacity, but is sorted like
// any other and is not clipped by them.
#pragma once

#include <vector>

#include "engine/ui/widget.hpp"

namespace kalvora {

class Canvas : public Widget {
 public:
  // The running canvases from back to front: by order, and then by when they were enabled.
  static const std::vector<Canvas*>& All();
  // The frontmost that is marked as opaque, or null. Nothing behind it is drawn, not even the
  // board.
  static const Canvas* Curtain();

  int order() const { return order_; }
  void SetOrder(int order);

  // For the frame loop: keeps up with the screen's size and with a change of parent.
  void FollowScreen();

  void Constrain(Surface& surface, const Rect& rect) const override;

 protected:
  // order; opaque, the promise that its pictures always fill the screen.
  void Bind(Binder& binder) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Enlist();

  int order_ = 0;
  bool opaque_ = false;
  bool coversScreen_ = false;
  Vec2 followedSize_;
  Ref<Node> followedParent_;
};

}  // namespace kalvora
