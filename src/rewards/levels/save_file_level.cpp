#include "rewards/levels/save_file_level.hpp"

#include "core/crypto_prefs.hpp"

namespace kalvora::SaveFileLevel {
namespace {

constexpr char kLevelKey[] = "level_value";
constexpr char kCountKey[] = "level_curLevelCompoundedCount";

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
