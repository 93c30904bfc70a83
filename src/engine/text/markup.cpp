#include "engine/text/markup.hpp"

#include <algorithm>

#include "engine/base/utf8.hpp"

namespace kalvora {
namespace {

constexpr std::u32string_view kOpeningTag = U"<color=";
constexpr std::u32string_view kClosingTag = U"</color>";
constexpr std::size_t kLongestTag = std::u32string_view(U"<color=#rrggbbaa>").size();

// Far more than any view holds. Without a limit a server's text could freeze the game for minutes,
// as shaping a pile of marks takes the square of its length.
constexpr std::size_t kMaxCharacters = 4000;

// Applies the tag at the start of the text and gives its length; 0 if there is none.
std::size_t TakeTag(std::u32string_view text, std::vector<Color>& openColors) {
  if (text.starts_with(kClosingTag) && !openColors.empty()) {
    openColors.pop_back();
    return kClosingTag.size();
  }
  if (!text.starts_with(kOpeningTag)) return 0;

  const std::size_t end = text.substr(0, kLongestTag).find(U'>');
  if (end == text.npos) return 0;
  const auto color = Color::Parse(Utf8::Encode(text.substr(0, end).substr(kOpeningTag.size())));
  if (!color) return 0;
  openColors.push_back(*color);
  return end + 1;
}

// Soft hyphen, zero-width spaces and joiners, direction marks, variation selectors.
bool IsZeroWidth(char32_t c) {
  return c == 0xAD || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x206F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

}  // namespace

MarkedText ParseMarkup(std::string_view text, bool colorTags) {
  const std::u32string decoded = Utf8::Decode(text);
  MarkedText marked;
  std::vector<Color> openColors;
  for (std::u32string_view rest = decoded;
       !rest.empty() && marked.characters.size() < kMaxCharacters;) {
    if (const std::size_t length = colorTags ? TakeTag(rest, openColors) : 0) {
      rest.remove_prefix(length);
      continue;
    }
    marked.characters += rest.front();
    marked.colors.push_back(openColors.empty() ? std::optional<Color>() : openColors.back());
    rest.remove_prefix(1);
  }
  return marked;
}

bool IsWhiteSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == 0xA0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

bool IsControl(char32_t c) {
  return c < ' ' || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

bool IsVisible(char32_t c) { return !IsWhiteSpace(c) && !IsControl(c) && !IsZeroWidth(c); }

int CountVisibleCharacters(std::string_view text, bool colorTags) {
  return std::ranges::count_if(ParseMarkup(text, colorTags).characters, IsVisible);
}

}  // namespace kalvora
