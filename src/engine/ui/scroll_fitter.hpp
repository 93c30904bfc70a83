// Makes a vertical list ask the layout above it for the height that shows all its content. With a
// LayoutElement's maxHeight the list then grows with its content and scrolls only beyond that.
#pragma once

#include "engine/ui/layout.hpp"

namespace kalvora {

class ScrollFitter : public Component, public LayoutSource {
 public:
  float PreferredWidth() override;
  float PreferredHeight() override;

 protected:
  // link: content, whose parent is a viewport that stretches with the list.
  void Bind(Binder& binder) override;

 private:
  Ref<Node> content_;
};

}  // namespace kalvora
