// A text whose links are blue and underlined. A click on one is reported, and inside the
// abnormal-activity popup it also asks for support.
#pragma once

#include "engine/base/callback.hpp"
#include "ui/texts/hyperlink_text.hpp"

namespace kalvora {

class HyperlinkText_Support : public HyperlinkText {
 public:
  static constexpr Color innerTextColor = Color::FromBytes(0, 141, 255);

  // Takes the link's target.
  Callback<const std::string&> onHyperlinkClick;

  // The text with its link tags.
  const std::string& GetHyperlinkInfo() const { return text(); }

 protected:
  // What is drawn: the text with labels in place of its links.
  virtual std::string GetOutputText(std::string_view outputText) { return TakeLinks(outputText); }

  std::string OnTextChanged(const std::string& text) override { return GetOutputText(text); }
  void BuildMesh(Mesh& mesh) override;
  void OnLinkClicked(const std::string& target) override;

 private:
  void DrawUnderLine(std::span<const Quad> line, Mesh& underlines) const;
  Quad MeshUnderLine(Vec2 start, Vec2 end) const;
  Color LinkColor() const { return innerTextColor.WithAlpha(color().a); }
};

}  // namespace kalvora
