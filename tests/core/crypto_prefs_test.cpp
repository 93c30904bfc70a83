/*
 * Checks CryptoPrefs against the plain Prefs underneath: what it writes there, and how it reads
 * entries that were changed there. The tests share the name "name", whose entry in Prefs is
 * kEntry.
 */
#include "core/crypto_prefs.hpp"

#include "engine/storage/prefs.hpp"
#include "support/engine_test.hpp"

namespace kalvora {
namespace {

using CryptoPrefsTest = EngineTest;

// printf name | md5sum
constexpr char kEntry[] = "b068931cc450442b63f5b3d276ea4297";

// The entries are from `openssl enc -aes-256-cbc -nopad` with the default key and vector.
TEST_F(CryptoPrefsTest, WritesAndReadsTheStandardCipher) {
  // The lengths cover the padding: one byte fills up to a block of 16, exactly 16 bytes get no
  // further block, and the 21 bytes of the Thai word take two.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"5", "VJLAq/O5a1vho9aeLnODeA=="},
      {"exactly 16 bytes", "N9SNvDvimWK/48vHFeB6Bg=="},
      {"ทุเรียน", "0Y7m17rtDU6txBF2E1+CCRWkAz6BDjLuwGFQ8CLKlfw="},
  };
  for (const auto& [text, entry] : cases) {
    CryptoPrefs::SetString("name", text);
    EXPECT_EQ(Prefs::GetString(kEntry, "missing"), entry);
    EXPECT_EQ(CryptoPrefs::GetString("name", "default"), text);
  }
}

TEST_F(CryptoPrefsTest, OneNameIsOneEntryWhateverItsType) {
  CryptoPrefs::SetInt("name", 5);
  EXPECT_EQ(CryptoPrefs::GetString("name"), "5");
  // The default is true, so the false can only come from the stored 5.
  EXPECT_FALSE(CryptoPrefs::GetBool("name", true));
  CryptoPrefs::SetBool("name", true);
  EXPECT_EQ(CryptoPrefs::GetInt("name"), 1);
  CryptoPrefs::SetFloat("name", 1.0f / 3);
  EXPECT_EQ(CryptoPrefs::GetString("name"), "0.3333333");
  // The default 9 is not used here, because the entry exists and reads as a number.
  EXPECT_EQ(CryptoPrefs::GetInt("name", 9), 0);

  CryptoPrefs::DeleteKey("name");
  EXPECT_FALSE(CryptoPrefs::HasKey("name"));
  EXPECT_EQ(CryptoPrefs::GetInt("name", 9), 9);
}

TEST_F(CryptoPrefsTest, AnEditedEntryReadsAsTheDefault) {
  // The entries range from text that is not Base64, through three bytes that are too few for a
  // block, to a full block that holds no number.
  for (const char* entry : {"not base64!!", "7", "QUJD", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
    Prefs::SetString(kEntry, entry);
    EXPECT_EQ(CryptoPrefs::GetInt("name", 9), 9) << entry;
    EXPECT_TRUE(CryptoPrefs::GetBool("name", true)) << entry;
  }
}

}  // namespace
}  // namespace kalvora
