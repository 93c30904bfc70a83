// A part of a view that opens and closes, at once or by growing out of another node, and the dark
// mask behind it.
#pragma once

#include <vector>

#include "engine/base/callback.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class CanvasGroup;

class Panel : public Component {
 public:
  bool isActive() const { return isActive_; }

  virtual void SetActive_Panel(bool active);
  // With `isToLast`, in front of its siblings.
  virtual void SetOpen(bool isToLast);
  virtual void SetClose();
  void SetSwitch();
  // Shows the nodes listed in `defaultShow` and hides those in `defaultHide`.
  virtual void ResetState();

  // The panel grows out of `source` to its anchor while the mask fades in.
  static void SetOpenFrom(CanvasGroup& mask, Node& panel, const Node& source, Action onEnd,
                          float duration, float maskEndAlpha);
  // The panel shrinks into `target` while the mask fades out.
  static void SetClosTo(CanvasGroup& mask, Node& panel, const Node& target, Action onEnd,
                        float duration);

 protected:
  void Bind(Binder& binder) override;

 private:
  bool isActive_ = false;
  std::vector<Ref<Node>> defaultShow;
  std::vector<Ref<Node>> defaultHide;
};

class PanelMask final : public Component {
 public:
  // Makes the node's image as dark as the mask behind a popup.
  void SetToUimgrAlpha();
};

}  // namespace kalvora
