/*
 * Builds one form line from the server's description and reads the player's answers back out of
 * it. Create picks the template, and the template's m_InputType then tells the other methods where
 * to look: with a choice, entry 0 is the choice and entry 1 the text; without one, entry 0 is the
 * text.
 */
#include "cashout/forms/input_field_item.hpp"

#include "engine/base/strings.hpp"
#include "engine/templates/binder.hpp"
#include "engine/templates/template.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"

namespace kalvora {
namespace {

constexpr char kTextLine[] = "WithdrawalPanel/TextLine";
constexpr char kDropdownLine[] = "WithdrawalPanel/DropdownLine";

// The server puts this before the remembered text that goes with a choice.
constexpr char kRememberedTextMark[] = "text_";

}  // namespace

InputFieldItem* InputFieldItem::Create(const WithDrawalTagLineData& data, Node& parent) {
  if (data.list.empty()) return nullptr;
  const bool hasChoice = data.list.front().select.has_value();
  // TextPart reads entry 1 behind a choice, so a choice without a text makes no line.
  if (hasChoice && data.list.size() < 2) return nullptr;

  const Ref item =
      Instantiate(hasChoice ? kDropdownLine : kTextLine, &parent).Get<InputFieldItem>();
  item->SetData(data);
  return item;
}

std::vector<InputFieldItem::Answer> InputFieldItem::Answers() const {
  std::vector<Answer> answers;
  if (HasChoice()) answers.emplace_back(ChoicePart().field, ChosenKey());
  answers.emplace_back(Field(), m_Input->text());
  return answers;
}

void InputFieldItem::Bind(Binder& binder) {
  // Has to be read first, as HasChoice below goes by it.
  binder.Read("m_InputType", m_InputType);
  binder.Link("desText", desText);
  binder.Link("m_Input", m_Input);
  if (HasChoice()) binder.Link("dpd_Test", dpd_Test);
}

void InputFieldItem::SetData(const WithDrawalTagLineData& data) {
  // Stored first, as TextPart and ChoicePart read m_data and not the parameter.
  SetInputFieldItemData(data);
  SetField(TextPart().field);
  if (HasChoice()) SetDropData();

  const std::string& remembered = TextPart().remember;
  // Behind a choice, a remembered "text_abc" shows as "abc".
  m_Input->SetText(HasChoice() ? ReplaceAll(remembered, kRememberedTextMark, "") : remembered);
  Text& defaultText = m_Input->placeholder();
  defaultText.SetText(TextPart().edit_hint);
  desText->SetText(m_data.title);
}

void InputFieldItem::SetDropData() {
  std::vector<std::string> labels;
  int remembered = 0;
  for (const auto& [key, label] : *ChoicePart().select) {
    // The size before the push is this option's index. An empty key never counts as remembered,
    // and without a match the first option is selected.
    if (!key.empty() && key == ChoicePart().remember) remembered = static_cast<int>(labels.size());
    labels.push_back(label);
  }
  dpd_Test->SetOptions(std::move(labels));
  dpd_Test->SetValue(remembered);
}

std::string InputFieldItem::ChosenKey() const {
  std::string chosen;
  for (const auto& [key, label] : *ChoicePart().select) {
    // Goes by the label on show: of two options with the same label the later one's key is sent,
    // and without a match an empty key.
    if (label == dpd_Test->caption().text()) chosen = key;
  }
  return chosen;
}

}  // namespace kalvora
