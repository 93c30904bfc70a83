/*
 * Stores text, numbers and flags as enciphered text under the digest of their names. Each setter
 * turns its value into text and passes it through SetString, which pads and enciphers it and then
 * encodes it in Base64. Each getter goes through Read, which undoes those steps in reverse and
 * gives nothing when one of them fails, so the caller's default takes over. Changes to the key,
 * the vector or the digest leave existing entries unreadable.
 */
#include "core/crypto_prefs.hpp"

#include "engine/base/strings.hpp"
#include "engine/base/utf8.hpp"
#include "engine/crypto/crypto.hpp"
#include "engine/storage/prefs.hpp"

namespace kalvora::CryptoPrefs {
namespace {

constexpr std::string_view sKEY = KALVORA_PREFS_KEY;
constexpr std::string_view sIV = KALVORA_PREFS_IV;
static_assert(sKEY.size() == Crypto::kAesKeyBytes, "KALVORA_PREFS_KEY needs 32 characters");
// 24 Base64 characters are 6 groups of 3 bytes, 18 in all, and the two padding signs take off 2,
// which leaves the 16 of one cipher block.
static_assert(sIV.size() == 24 && sIV.ends_with("=="), "KALVORA_PREFS_IV needs 16 bytes in Base64");

std::string GetHash(std::string_view key) { return Crypto::Md5Hex(key); }

std::string Iv() { return Crypto::FromBase64(sIV).value(); }

std::string Encrypt(std::string_view rawString) {
  std::string blocks(rawString);
  while (blocks.size() % Crypto::kAesBlockBytes != 0) blocks += '\0';
  return Crypto::ToBase64(Crypto::Encipher(blocks, sKEY, Iv()).value());
}

std::optional<std::string> Decrypt(std::string_view encString) {
  const auto blocks = Crypto::FromBase64(encString);
  auto text = blocks ? Crypto::Decipher(*blocks, sKEY, Iv()) : std::nullopt;
  if (!text) return std::nullopt;
  // Takes off the zeros that Encrypt added. For a text of nothing but zeros the search gives npos,
  // and npos + 1 wraps to 0, so the whole text goes.
  text->erase(text->find_last_not_of('\0') + 1);
  // The cipher takes any whole blocks; what gives edited ones away is that they are not text.
  return Utf8::Encode(Utf8::Decode(*text)) == *text ? text : std::nullopt;
}

std::optional<std::string> Read(std::string_view key) {
  const auto* entry = std::get_if<std::string>(Prefs::Find(GetHash(key)));
  return entry ? Decrypt(*entry) : std::nullopt;
}

template <class T>
T ReadNumber(std::string_view key, T defaultValue) {
  const auto text = Read(key);
  return text ? ParseNumber<T>(*text).value_or(0) : defaultValue;
}

}  // namespace

std::string GetString(std::string_view key, std::string_view defaultValue) {
  return Read(key).value_or(std::string(defaultValue));
}

int GetInt(std::string_view key, int defaultValue) { return ReadNumber(key, defaultValue); }
// A stored 1 alone is true; any other number is false. The default passes through as 0 or 1.
bool GetBool(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue) == 1; }
float GetFloat(std::string_view key, float defaultValue) { return ReadNumber(key, defaultValue); }

void SetString(std::string_view key, std::string_view val) {
  Prefs::SetString(GetHash(key), Encrypt(val));
}

void SetInt(std::string_view key, int val) { SetString(key, std::to_string(val)); }
void SetBool(std::string_view key, bool val) { SetInt(key, val ? 1 : 0); }
void SetFloat(std::string_view key, float val) { SetString(key, fmt::format("{:.7G}", val)); }

bool HasKey(std::string_view key) { return Prefs::HasKey(GetHash(key)); }
void DeleteKey(std::string_view key) { Prefs::DeleteKey(GetHash(key)); }
void DeleteAll() { Prefs::DeleteAll(); }
void Save() { Prefs::Save(); }

}  // namespace kalvora::CryptoPrefs
