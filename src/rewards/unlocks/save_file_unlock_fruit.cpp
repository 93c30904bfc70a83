/*
 * Decides from a record number whether a kind of fruit is still locked, and keeps a local record
 * of that sort in the preferences as a running sum.
 */
#include "rewards/unlocks/save_file_unlock_fruit.hpp"

#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/storage/prefs.hpp"
#include "rewards/fruit_values.hpp"

namespace kalvora::SaveFileUnlockFruit {
namespace {

constexpr char key[] = "SaveFile_UnlockLevel";

}  // namespace

int GetAmountFromUnlockFruit(int serverValue, FruitSeriesType type) {
  // From the value of Eleven_11 on, nothing is locked. Below it, a record of 96 makes the 32 give
  // 0.
  const bool allUnlocked = serverValue >= FruitValue(FruitSeriesType::Eleven_11);
  return allUnlocked || FruitValue(type) < serverValue ? 0 : FruitValue(type);
}

int Amount2Index(int value) {
  return static_cast<int>(FruitOfValue(value).value_or(FruitSeriesType::Five_5));
}

int GetUnlockFruit() { return Prefs::GetInt(key); }

void SetUnlockFruitByAmount(int amount) {
  // Adds to the record rather than replacing it. The sum is made in double so that it cannot
  // overflow int before it is clamped.
  const int sum = SaturatingCast<int>(static_cast<double>(GetUnlockFruit()) + amount);
  Prefs::SetInt(key, sum);
  Log::Info("存unlockFruit:{}", sum);
}

void DeleteAll() { Prefs::DeleteKey(key); }

}  // namespace kalvora::SaveFileUnlockFruit
