/*
 * Adapts mbed TLS to byte strings. Both directions of Base64 go through Recode and both of AES
 * through RunAes, which differ only in the library function or mode they are given. Errors of
 * these two come back as nothing.
 */
#include "engine/crypto/crypto.hpp"

#include <fmt/format.h>
#include <mbedtls/aes.h>
#include <mbedtls/base64.h>
#include <mbedtls/md5.h>

#include <array>

namespace kalvora::Crypto {
namespace {

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

std::optional<std::string> Recode(decltype(&mbedtls_base64_encode) codec, std::string_view input) {
  // Enough for either direction: encoding turns three bytes into four and adds a closing zero, so
  // one byte needs 5 and gets 7. The resize below cuts off the rest, with that zero.
  std::string output(input.size() * 2 + 5, '\0');
  std::size_t length = 0;
  if (codec(Out(output), output.size(), &length, In(input), input.size()) != 0) return std::nullopt;
  output.resize(length);
  return output;
}

// The iv is taken by value because the library overwrites it while it chains the blocks.
std::optional<std::string> RunAes(int mode, std::string_view blocks, std::string_view key,
                                  std::string iv) {
  if (key.size() != kAesKeyBytes || iv.size() != kAesBlockBytes) return std::nullopt;
  // The two directions need different round keys, so the setter must match the mode.
  const auto setKey = mode == MBEDTLS_AES_ENCRYPT ? mbedtls_aes_setkey_enc : mbedtls_aes_setkey_dec;
  std::string output(blocks.size(), '\0');

  mbedtls_aes_context aes;
  mbedtls_aes_init(&aes);
  // The key length is counted in bits here. The second call refuses input that is not a multiple
  // of 16 bytes.
  const bool done =
      setKey(&aes, In(key), kAesKeyBytes * 8) == 0 &&
      mbedtls_aes_crypt_cbc(&aes, mode, blocks.size(), Out(iv), In(blocks), Out(output)) == 0;
  mbedtls_aes_free(&aes);
  return done ? std::optional(std::move(output)) : std::nullopt;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  mbedtls_md5_ret(In(bytes), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string ToBase64(std::string_view bytes) {
  // Encoding fails only for lack of room, which Recode rules out, so there is a value.
  return Recode(mbedtls_base64_encode, bytes).value();
}

std::optional<std::string> FromBase64(std::string_view text) {
  // The library would drop a trailing group that is cut short.
  if (text.size() % 4 != 0) return std::nullopt;
  return Recode(mbedtls_base64_decode, text);
}

std::optional<std::string> Encipher(std::string_view blocks, std::string_view key, std::string iv) {
  return RunAes(MBEDTLS_AES_ENCRYPT, blocks, key, std::move(iv));
}

std::optional<std::string> Decipher(std::string_view blocks, std::string_view key, std::string iv) {
  return RunAes(MBEDTLS_AES_DECRYPT, blocks, key, std::move(iv));
}

}  // namespace kalvora::Crypto
