// One line of an account form: a title over a text input, which on some lines follows a choice,
// such as the kind of key that is typed.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cashout/server/withdrawal_data.hpp"
#include "engine/scene/node.hpp"

namespace kalvora {

class Dropdown;
class InputField;
class Text;

enum class InputType { select, text };
constexpr auto EnumNames(InputType) { return std::array{"select", "text"}; }

class InputFieldItem final : public Component {
 public:
  using Answer = std::pair<std::string, std::string>;  // A field and its value.

  // Makes the line from the template that suits it. Null if the server left out its inputs.
  static InputFieldItem* Create(const WithDrawalTagLineData& data, Node& parent);

  InputField& input() const { return *m_Input; }
  // The key under which the typed text is sent.
  const std::string& Field() const { return field; }
  void SetField(std::string key) { field = std::move(key); }
  // The line as the server describes it.
  const WithDrawalTagLineData& InputFieldItemData() const { return m_data; }
  void SetInputFieldItemData(WithDrawalTagLineData data) { m_data = std::move(data); }

  // The chosen option's key, if the line has a choice, and then the typed text.
  std::vector<Answer> Answers() const;

 private:
  void Bind(Binder& binder) override;

  void SetData(const WithDrawalTagLineData& data);
  void SetDropData();
  std::string ChosenKey() const;

  bool HasChoice() const { return m_InputType == InputType::select; }
  const WithDrawalDropDownData& ChoicePart() const { return m_data.list[0]; }
  const WithDrawalDropDownData& TextPart() const { return m_data.list[HasChoice() ? 1 : 0]; }

  Ref<Text> desText;
  Ref<InputField> m_Input;
  Ref<Dropdown> dpd_Test;  // Only with a choice.
  InputType m_InputType = InputType::text;

  WithDrawalTagLineData m_data;
  std::string field;
};

}  // namespace kalvora
