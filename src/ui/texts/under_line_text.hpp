// Makes the Text on its node look and act like a link: a line of characters under or through it,
// and a button.
#pragma once

#include "engine/base/callback.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class Text;

class UnderLineText : public Component {
 public:
  // For a text of one line. The line is made for the text as it is now.
  void CreateLink(Text& text, Action onClick);

 protected:
  // strikeThrough: draws the line with "-" in place of "_".
  void Bind(Binder& binder) override;
  void Start() override;

 private:
  char lineCharacter_ = '_';
};

}  // namespace kalvora
