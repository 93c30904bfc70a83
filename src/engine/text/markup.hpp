// The characters of a text as it is shown: decoded, and with its colour tags taken out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.hpp"

namespace kalvora {

struct MarkedText {
  std::u32string characters;
  std::vector<std::optional<Color>> colors;  // One for each character.
};

// Tags may nest. What only looks like a tag, such as one with no known colour, stays as text. An
// absurdly long text loses its end.
MarkedText ParseMarkup(std::string_view text, bool colorTags);

bool IsWhiteSpace(char32_t character);
bool IsControl(char32_t character);
// Whether the character gets a quad: white space, controls and zero-width marks do not.
bool IsVisible(char32_t character);
int CountVisibleCharacters(std::string_view text, bool colorTags);

}  // namespace kalvora
