// A text in its node's rectangle: either a term, which follows the language, or what the code sets.
// Unless told otherwise it is centred, wraps, shrinks to fit and lets the pointer through.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/text_block.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout.hpp"

namespace kalvora {

class Text : public Graphic, public LayoutSource {
 public:
  Text() { raycastTarget = false; }

  // As it was set, with its tags.
  const std::string& text() const { return text_; }
  // Ends the following of a term.
  void SetText(std::string_view text);

  const std::string& term() const { return term_; }
  void SetTerm(std::string_view key);

  const TextStyle& style() const { return block_.style(); }
  void SetStyle(const TextStyle& style);
  float fontSize() const { return style().size; }
  bool bestFit() const { return style().bestFit; }
  void SetBestFit(bool bestFit);

  // At full size and without wrapping.
  float PreferredWidth() override;
  float PreferredHeight() override;
  // Whether the glyphs do not fit the rectangle, or the fonts lack one.
  bool Overflows() const;

  // What is drawn.
  const TextBlock& block() const { return block_; }

 protected:
  // text, term, and the fields of TextStyle: size, minSize, bestFit, align, wrap, lineSpacing,
  // colorTags, outline, outlineColor, shadow, shadowColor
  void Bind(Binder& binder) override;

  // The text-changed step: gives what to draw for a new text.
  virtual std::string OnTextChanged(const std::string& text) { return text; }
  // The mesh step: one quad for each visible character, in the text's order.
  void BuildMesh(Mesh& mesh) override;
  // Adds the outlines and shadows.
  void FinishMesh(Mesh& mesh) override;

 private:
  void Show(std::string_view text);
  void ShowTerm();
  void MarkChanged();

  std::string text_;
  std::string term_;
  TextBlock block_;
};

}  // namespace kalvora
