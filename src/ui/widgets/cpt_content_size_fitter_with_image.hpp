// Fits a text with an icon at its side into the parent. The node is as wide as its text for as
// long as there is room; beyond that the text shrinks. The icon is a child, anchored to the text's
// edge, so it moves along.
//
// Attributes: paddingX (5), iniAnchoredPosition (where the node stands in the template). Link:
// childImage.
#pragma once

#include <string_view>

#include "engine/ui/content_size_fitter.hpp"

namespace kalvora {

class Text;

class CptContentSizeFitterWithImage final : public ContentSizeFitter {
 public:
  void SetValue(std::string_view value);
  void SetActiveChildImage(bool active);

  // Takes the text from its own node and the room from the parent.
  void SetInit();
  // Does nothing once the text is shrunk, until the next SetValue.
  void UpdateEffect();

  Vec2 iniAnchoredPosition_WithoutImage() const { return {0, iniAnchoredPosition.y}; }
  float maxTextSize() const;
  bool IsOverSize() const;

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;
  void Update() override;
  void OnDimensionsChanged() override { UpdateEffect(); }

  Ref<Text> text;
  Ref<Node> rectParent;
  Ref<Node> childImage;
  float paddingX = 5;
  float snapToImage = 0;     // The gap kept next to the icon.
  Vec2 iniAnchoredPosition;  // The text's place while the icon shows.
};

}  // namespace kalvora
