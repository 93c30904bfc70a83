// One line of text that the player types; Shared/Input is the piece to include. A tap gives it the
// keyboard, and Return or a press elsewhere takes it away. What is typed may be personal, so it is
// never logged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.hpp"
#include "engine/ui/selectable.hpp"

namespace kalvora {

class Text;

class InputField : public Selectable, public ClickHandler {
 public:
  // Raised by every change of the text, the player's or the code's.
  Event<const std::string&> onValueChanged;

  const std::string& text() const { return text_; }
  // Drops control characters and what exceeds the length limit. The caret goes to the end.
  void SetText(std::string_view text);

  // Shown while the field is empty.
  Text& placeholder() const;

  // The field that has the keyboard, if any.
  static InputField* Focused();
  bool IsFocused() const { return Focused() == this; }
  void Focus();
  void Blur();

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  // maxLength, in characters; links: value, placeholder, caret, focusRing
  void Bind(Binder& binder) override;
  void OnCreate() override;
  void OnDisable() override;

 private:
  static constexpr int kDefaultMaxLength = 200;

  void Update() override;
  void HandleKeys();
  void FocusNext();
  // Puts the text in place of a range of characters, and the caret behind it.
  void Replace(std::size_t begin, std::size_t end, std::string_view text);
  std::size_t StopBeforeCaret() const;
  std::size_t StopAfterCaret() const;
  void MoveCaret(std::size_t index);
  void ScrollToCaret();

  std::string text_;
  int maxLength_ = kDefaultMaxLength;
  std::size_t caretIndex_ = 0;  // In characters.
  double caretMovedAt_ = 0;
  std::optional<std::int64_t> focusedInFrame_;  // Nothing without the focus.

  Ref<Text> value_;
  Ref<Text> placeholder_;
  Ref<Node> caret_;
  Ref<Node> focusRing_;
};

}  // namespace kalvora
