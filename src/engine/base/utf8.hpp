// All texts are UTF-8. Bytes that are not read as the replacement mark, one mark for each byte.
#pragma once

#include <string>
#include <string_view>

namespace kalvora::Utf8 {

constexpr char32_t kReplacementMark = 0xFFFD;

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace kalvora::Utf8
