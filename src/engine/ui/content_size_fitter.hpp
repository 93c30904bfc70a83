// Sizes its node to what the node's text or layout asks for. The node grows away from its pivot.
#pragma once

#include "engine/ui/layout.hpp"

namespace kalvora {

class ContentSizeFitter : public LayoutController {
 public:
  bool Fits(Axis axis) const { return axis == Axis::x ? fitsWidth_ : fitsHeight_; }
  void SetFits(Axis axis, bool fits);

 protected:
  // width, height: whether to fit that.
  void Bind(Binder& binder) override;
  void LayOut(Axis axis) override;

 private:
  bool fitsWidth_ = false;
  bool fitsHeight_ = false;
};

}  // namespace kalvora
