// The cryptographic primitives of the encrypted store. Byte strings are std::string.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalvora::Crypto {

constexpr std::size_t kAesBlockBytes = 16;
constexpr std::size_t kAesKeyBytes = 32;

// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

// AES-256 in CBC mode, without padding. Nothing if a length is wrong.
std::optional<std::string> Encipher(std::string_view blocks, std::string_view key, std::string iv);
std::optional<std::string> Decipher(std::string_view blocks, std::string_view key, std::string iv);

}  // namespace kalvora::Crypto
