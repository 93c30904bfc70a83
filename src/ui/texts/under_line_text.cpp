#include "ui/texts/under_line_text.hpp"

#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace kalvora {

void UnderLineText::CreateLink(Text& text, Action onClick) {
  TextStyle style = text.style();
  style.size = text.block().FittedSize(text.transform().Size());
  style.bestFit = style.wrap = false;
  const float width = text.PreferredWidth() * style.size / text.fontSize();

  Node& node = Node::Create("Underline", &text.node());
  node.transform().Stretch();
  Text& line = node.Add<Text>();
  line.SetStyle(style);
  line.SetColor(text.color());
  line.SetText(std::string(1, lineCharacter_));
  line.SetText(std::string(SaturatingCast<std::uint8_t>(width / line.PreferredWidth() + 0.5f),
                           lineCharacter_));

  Button* button = text.node().Get<Button>();
  if (!button) button = &text.node().Add<Button>();
  button->onClick.Subscribe(std::move(onClick));
}

void UnderLineText::Bind(Binder& binder) {
  bool strikeThrough = false;
  binder.Read("strikeThrough", strikeThrough);
  if (strikeThrough) lineCharacter_ = '-';
}

void UnderLineText::Start() {
  if (Text* text = node().Get<Text>()) CreateLink(*text, nullptr);
}

}  // namespace kalvora
