/*
 * Keeps the text, the term it may come from and the block that lays it out in step. SetText and
 * SetTerm both end in Show, which gives a new text to the block and marks the mesh and the layout
 * as out of date. A term_ that is not empty also means that the text is subscribed to changes of
 * language.
 */
#include "engine/ui/text.hpp"

#include "engine/base/log.hpp"
#include "engine/localization/localization.hpp"
#include "engine/templates/binder.hpp"

namespace kalvora {

void Text::SetText(std::string_view text) {
  if (!term_.empty()) Localization::OnLanguageChanged().Unsubscribe(this);
  Show(text);
  // Cleared after Show, as `text` may be a view of term_ itself.
  term_.clear();
}

void Text::SetTerm(std::string_view key) {
  if (key.empty()) return SetText("");
  // Subscribed for the first term alone; going from one term to another keeps the subscription.
  if (term_.empty()) Localization::OnLanguageChanged().Subscribe(this, &Text::ShowTerm);
  term_ = key;
  ShowTerm();
}

void Text::SetStyle(const TextStyle& style) {
  if (style == block_.style()) return;
  block_.SetStyle(style);
  MarkChanged();
}

void Text::SetBestFit(bool bestFit) {
  TextStyle changed = style();
  changed.bestFit = bestFit;
  SetStyle(changed);
}

float Text::PreferredWidth() { return block_.PreferredWidth(); }

float Text::PreferredHeight() { return block_.PreferredHeight(transform().Size().x); }

bool Text::Overflows() const { return block_.Overflows(transform().Size()); }

void Text::Bind(Binder& binder) {
  Graphic::Bind(binder);

  TextStyle style;
  style.Read(binder);
  SetStyle(style);

  std::string value;
  if (binder.Read("text", value)) SetText(value);
  // Read after the text, so a term wins where a template gives both.
  if (binder.Read("term", value) && !value.empty()) SetTerm(value);
}

void Text::BuildMesh(Mesh& mesh) { block_.AddGlyphs(transform().LocalRect(), color(), mesh); }

void Text::FinishMesh(Mesh& mesh) { block_.AddEffects(mesh); }

void Text::Show(std::string_view text) {
  // Compares the text as it was set, so OnTextChanged is not asked again for an equal one.
  if (text == text_) return;
  text_ = text;
  block_.SetText(OnTextChanged(text_));
  MarkChanged();
}

void Text::ShowTerm() {
  const std::string& translation = Localization::Translate(term_);
  // A missing term is logged and leaves the text empty.
  if (translation.empty()) Log::Error("There is no term {}", term_);
  Show(translation);
}

void Text::MarkChanged() {
  SetMeshDirty();
  MarkLayoutDirty(node());
}

}  // namespace kalvora
