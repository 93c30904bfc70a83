#include "engine/base/utf8.hpp"

#include <bit>

namespace kalvora::Utf8 {
namespace {

bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

std::size_t EncodedLength(char32_t code) {
  return 1 + (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
}

struct Decoded {
  char32_t code = kReplacementMark;
  std::size_t length = 1;
};

Decoded DecodeFirst(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const std::size_t length = std::countl_one(lead);
  if (length == 0) return {lead, 1};
  if (length == 1 || length > 4 || length > text.size()) return {};

  char32_t code = lead & (0x7F >> length);
  for (const char next : text.substr(1, length - 1)) {
    if ((next & 0xC0) != 0x80) return {};
    code = code << 6 | (next & 0x3F);
  }
  if (!IsCharacter(code) || EncodedLength(code) != length) return {};
  return {code, length};
}

}  // namespace

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const auto [code, length] = DecodeFirst(text);
    characters += code;
    text.remove_prefix(length);
  }
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (char32_t code : characters) {
    if (!IsCharacter(code)) code = kReplacementMark;
    const std::size_t length = EncodedLength(code);
    const unsigned leadBits = length == 1 ? 0 : 0xF00 >> length;
    text += static_cast<char>(leadBits | code >> 6 * (length - 1));
    for (std::size_t left = length - 1; left > 0; --left) {
      text += static_cast<char>(0x80 | (code >> 6 * (left - 1) & 0x3F));
    }
  }
  return text;
}

}  // namespace kalvora::Utf8
