// The base of the texts with links, written <a href=target>label</a>. Only the label is drawn, and
// a click on it goes to the subclass with the target.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/pointer.hpp"
#include "engine/ui/text.hpp"

namespace kalvora {

struct HyperlinkInfo {
  // Places among the text's vertices, of which each visible character has four. `endIndex` counts
  // the label's white space as well, so it may lie in the text that follows; what is painted and
  // what takes clicks stops at `labelEndIndex`.
  int startIndex = 0;
  int endIndex = 0;
  int labelEndIndex = 0;
  std::string linkUrl;      // The target.
  std::vector<Rect> boxes;  // One for each line of the label, in the text's own space.
};

class HyperlinkText : public Text, public ClickHandler {
 public:
  // With the boxes of the text as it is now.
  const std::vector<HyperlinkInfo>& Links();

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  virtual void OnLinkClicked(const std::string& target) = 0;
  void BuildMesh(Mesh& mesh) override;

  // Notes the text's links, and gives the text with each link replaced by its label between
  // `opening` and `closing`.
  std::string TakeLinks(std::string_view text, std::string_view opening = "",
                        std::string_view closing = "");
  // The quads of every label, line by line.
  std::vector<std::span<Quad>> LabelLines(Mesh& mesh) const;

  static void LogClick(std::string_view target);

 private:
  const HyperlinkInfo* LinkAt(Vec2 point);

  std::vector<HyperlinkInfo> m_HrefInfos;
};

}  // namespace kalvora
