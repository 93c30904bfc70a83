#include "engine/text/text_style.hpp"

#include "engine/templates/attributes.hpp"

namespace kalvora {

bool ParseAttribute(std::string_view text, TextAlign& value) {
  value = {};
  for (const std::string_view word : Words(text)) {
    if (word == "left" || word == "right") {
      value.x = word == "right";
    } else if (word == "bottom" || word == "top") {
      value.y = word == "top";
    } else if (word != "center") {
      return false;
    }
  }
  return true;
}

void TextStyle::Read(Attributes& attributes) {
  attributes.Read("size", size);
  attributes.Read("bestFit", bestFit);
  attributes.Read("minSize", minSize);
  attributes.Read("wrap", wrap);
  attributes.Read("align", align);
  attributes.Read("lineSpacing", lineSpacing);
  attributes.Read("colorTags", colorTags);
  attributes.Read("outline", outline);
  attributes.Read("outlineColor", outlineColor);
  attributes.Read("shadow", shadow);
  attributes.Read("shadowColor", shadowColor);
}

}  // namespace kalvora
