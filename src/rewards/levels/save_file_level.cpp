/*
 * Keeps the level and its count as two separate integers in CryptoPrefs. Setting the level leaves
 * the count as it is, so a caller that moves the level has to reset the count itself.
 */
#include "rewards/levels/save_file_level.hpp"

#include "core/crypto_prefs.hpp"
#include "engine/base/enum_names.hpp"

namespace kalvora::SaveFileLevel {
namespace {

// Their names are the keys in the store.
enum class KeyLevelData { level_value, level_curLevelCompoundedCount };
// Changing a string here changes the key, and a value that a player has saved under the old one
// would no longer be found.
constexpr auto EnumNames(KeyLevelData) {
  return std::array{"level_value", "level_curLevelCompoundedCount"};
}

constexpr std::string_view kLevelKey = NameOf(KeyLevelData::level_value);
constexpr std::string_view kCountKey = NameOf(KeyLevelData::level_curLevelCompoundedCount);

}  // namespace

int CurrentLevel() { return CryptoPrefs::GetInt(kLevelKey); }
void SetCurrentLevel(int level) { CryptoPrefs::SetInt(kLevelKey, level); }

int CurLevelCompoundedCount() { return CryptoPrefs::GetInt(kCountKey); }
void SetCurLevelCompoundedCount(int count) { CryptoPrefs::SetInt(kCountKey, count); }

void Clear() {
  CryptoPrefs::DeleteKey(kLevelKey);
  CryptoPrefs::DeleteKey(kCountKey);
}

}  // namespace kalvora::SaveFileLevel
