/*
 * Reads a text's style from template attributes, and its alignment by way of Spot, whose fractions
 * become those of TextAlign.
 */
#include "engine/text/text_style.hpp"

#include "engine/templates/attributes.hpp"
#include "engine/templates/spot.hpp"

namespace kalvora {

bool ParseAttribute(std::string_view text, TextAlign& value) {
  Spot spot;
  // On failure `value` keeps what it held, as it is assigned only after the whole text has parsed.
  if (!ParseAttribute(text, spot)) return false;
  value = {spot.fraction.x, spot.fraction.y};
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
