/*
 * Edits one line of UTF-8 text, with positions counted in decoded characters. SetText, typing,
 * deleting and pasting all go through Replace, which limits the text, shows it, moves the caret
 * and raises the event last. The focus is a single Ref in the app state that all fields share.
 * While a field has it, Update watches for presses elsewhere, blinks the caret, inserts typed text
 * and then handles keys. Every caret move ends in ScrollToCaret.
 */
#include "engine/ui/input_field.hpp"

#include <utility>

#include "engine/app/device.hpp"
#include "engine/base/app_state.hpp"
#include "engine/base/utf8.hpp"
#include "engine/input/input.hpp"
#include "engine/templates/binder.hpp"
#include "engine/text/markup.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"

namespace kalvora {
namespace {

constexpr double kBlinkSeconds = 1.06;
// What stays visible on either side of the caret.
constexpr float kCaretMargin = 8;
constexpr std::size_t kEnd = std::u32string::npos;

Ref<InputField>& FocusedField() { return AppState<Ref<InputField>>(); }

// Collects parents before children and siblings in order, which is the order that Tab follows.
void CollectFields(const Node& node, std::vector<InputField*>& fields) {
  auto* field = node.Get<InputField>();
  if (field && field->IsInteractable()) fields.push_back(field);
  for (const Node* child : node.Children()) CollectFields(*child, fields);
}

}  // namespace

void InputField::SetText(std::string_view text) { Replace(0, kEnd, text); }

Text& InputField::placeholder() const { return *placeholder_; }

InputField* InputField::Focused() { return FocusedField(); }

void InputField::Focus() {
  if (IsFocused() || !IsInteractable()) return;
  // Must come before the new focus is set, because Blur clears the shared Ref and turns typing
  // off.
  if (InputField* other = Focused()) other->Blur();
  FocusedField() = this;
  focusedInFrame_ = Time::FrameCount();
  focusRing_->SetActive(true);
  CurrentDevice().SetTyping(true);
  MoveCaret(Utf8::Decode(text_).size());
}

void InputField::Blur() {
  // Not IsFocused: the Ref reads null by the time that a destroyed field is disabled.
  if (!std::exchange(focusedInFrame_, std::nullopt)) return;
  FocusedField() = nullptr;
  CurrentDevice().SetTyping(false);
  // A field that is being destroyed still gives the keyboard back, but no longer touches its
  // linked nodes.
  if (!IsAlive()) return;
  focusRing_->SetActive(false);
  caret_->SetActive(false);
  value_->transform().anchoredPosition.x = kCaretMargin;
}

void InputField::OnPointerClick(const PointerEvent& event) {
  // Worked out before Focus, which moves the caret to the end and may scroll the text away from
  // under the press.
  const float x = value_->transform().LocalToWorld().Inverse()(event.position).x;
  Focus();
  if (!IsFocused()) return;
  const auto distance = [x](const CaretStop& stop) { return std::abs(stop.x - x); };
  MoveCaret(std::ranges::min(value_->block().CaretStops(), {}, distance).index);
}

void InputField::Bind(Binder& binder) {
  Selectable::Bind(binder);
  binder.Read("maxLength", maxLength_);
  binder.Link("value", value_);
  binder.Link("placeholder", placeholder_);
  binder.Link("caret", caret_);
  binder.Link("focusRing", focusRing_);
}

void InputField::OnCreate() { value_->transform().anchoredPosition.x = kCaretMargin; }

void InputField::OnDisable() {
  Selectable::OnDisable();
  Blur();
}

void InputField::Update() {
  // The Tab that brought the focus here must not take it further.
  if (!focusedInFrame_ || focusedInFrame_ == Time::FrameCount()) return;
  const bool pressedElsewhere =
      Input::PointerDown() && TapTarget(Input::PointerPosition()) != &node();
  if (pressedElsewhere || !IsInteractable()) return Blur();

  // Each move restarts the clock, so the caret shows for 0.53 seconds after it and is then hidden
  // for as long.
  caret_->SetActive(std::fmod(Time::RealNow() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2);
  if (!Input::TypedText().empty()) Replace(caretIndex_, caretIndex_, Input::TypedText());
  // A listener may have closed the form.
  if (IsFocused()) HandleKeys();
}

void InputField::HandleKeys() {
  using Input::KeyDown;
  // The first match returns, so a frame handles one of these keys at most.
  if (KeyDown(Key::Left)) return MoveCaret(StopBeforeCaret());
  if (KeyDown(Key::Right)) return MoveCaret(StopAfterCaret());
  if (KeyDown(Key::Home)) return MoveCaret(0);
  if (KeyDown(Key::End)) return MoveCaret(Utf8::Decode(text_).size());
  // One character and not its whole cluster, so that a wrong tone mark can be taken back.
  if (KeyDown(Key::Backspace) && caretIndex_ > 0) return Replace(caretIndex_ - 1, caretIndex_, "");
  // At the end of the text StopAfterCaret gives the caret's own index, so the range is empty and
  // nothing is deleted.
  if (KeyDown(Key::Delete)) return Replace(caretIndex_, StopAfterCaret(), "");
  if (KeyDown(Key::Paste)) {
    return Replace(caretIndex_, caretIndex_, CurrentDevice().ClipboardText());
  }
  if (KeyDown(Key::Tab)) return FocusNext();
  if (KeyDown(Key::Return)) return Blur();
}

void InputField::FocusNext() {
  const Canvas* canvas = node().GetInParents<Canvas>();
  if (!canvas) return;
  std::vector<InputField*> fields;
  CollectFields(canvas->node(), fields);
  const std::size_t position = std::ranges::find(fields, this) - fields.begin();
  if (position == fields.size()) return;
  // Wraps from the last field to the first. A lone field gets itself, and Focus then returns at
  // once.
  InputField& next = *fields[(position + 1) % fields.size()];
  next.Focus();
  if (ScrollView* list = next.node().GetInParents<ScrollView>()) list->Reveal(next.node());
}

void InputField::Replace(std::size_t begin, std::size_t end, std::string_view text) {
  std::u32string characters = Utf8::Decode(text_);
  // begin must not lie beyond the text, or this throws. The count is cut off at the end of the
  // string, so kEnd removes all that follows.
  characters.erase(begin, end - begin);
  std::u32string inserted = Utf8::Decode(text);
  std::erase_if(inserted, IsControl);
  // Counted after the erase, so replaced characters make room. With a limit of 200 and 198 left, a
  // paste of 5 keeps its first 2.
  const int room = std::max(0, maxLength_ - static_cast<int>(characters.size()));
  if (std::ssize(inserted) > room) inserted.resize(room);

  const std::string edited = Utf8::Encode(characters.insert(begin, inserted));
  const bool changed = std::exchange(text_, edited) != edited;
  value_->SetText(text_);
  value_->transform().sizeDelta.x = value_->PreferredWidth();
  placeholder_->node().SetActive(text_.empty());
  // Follows SetText, since the caret is placed by the stops of the new text.
  if (IsFocused()) MoveCaret(begin + inserted.size());
  // Comes last because a listener may close the form or set the text again; the local copy stays
  // unchanged through that.
  if (changed) onValueChanged(edited);
}

// Stops can be more than one character apart: with stops at 0, 2 and 3 and the caret at 2, this
// gives 0.
std::size_t InputField::StopBeforeCaret() const {
  std::size_t before = 0;
  for (const CaretStop& stop : value_->block().CaretStops()) {
    if (stop.index < caretIndex_) before = stop.index;
  }
  return before;
}

std::size_t InputField::StopAfterCaret() const {
  for (const CaretStop& stop : value_->block().CaretStops()) {
    if (stop.index > caretIndex_) return stop.index;
  }
  return caretIndex_;
}

void InputField::MoveCaret(std::size_t index) {
  caretIndex_ = index;
  caretMovedAt_ = Time::RealNow();
  caret_->SetActive(true);
  ScrollToCaret();
}

// The caret is a child of the text, which slides in its parent no further than it must.
void InputField::ScrollToCaret() {
  const std::vector<CaretStop> stops = value_->block().CaretStops();
  // Leaving the last stop out of the search makes it the result for any larger index, so the
  // iterator can be dereferenced. There must be at least one stop, sorted by index.
  const float caretX =
      std::ranges::lower_bound(stops.begin(), stops.end() - 1, caretIndex_, {}, &CaretStop::index)
          ->x;
  caret_->transform().anchoredPosition.x = caretX;

  const float rightEdge = value_->node().parent()->transform().Size().x - kCaretMargin;
  float& start = value_->transform().anchoredPosition.x;
  // With a right edge of 192, a text of 300 and the caret at its end, the start goes from 8 to
  // -108, which puts the caret at 192. Back at 0, the caret pulls the start to 8 again. The last
  // stop's term closes the gap that deleting would leave on the right, and the margin in the next
  // line holds short text at the left.
  start = std::max({start, kCaretMargin - caretX, rightEdge - stops.back().x});
  start = std::min({start, rightEdge - caretX, kCaretMargin});
}

}  // namespace kalvora
