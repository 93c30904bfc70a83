// The few flags of the player that must resist editing, kept in the encrypted store.
#pragma once

#include "core/singleton.hpp"
#include "engine/base/enum_names.hpp"

namespace kalvora {

class DataUser : public Singleton<DataUser> {
 public:
  // The names are the keys in the store.
  enum class KeyUserData { userClickedWithdrawHistory, userLocalEarnValue, userMaxFruitCount };

  static bool ClickedWithdrawHistory();
  static void SetClickedWithdrawHistory(bool clicked);
  // The same entry as a number.
  static int _ClickedWithdrawHistory();
  static void Set_ClickedWithdrawHistory(int clicked);

  // The saved refusal of the cash economy.
  static bool IsDontShowEarn();
  static void SetIsDontShowEarn(bool refused);
  // The refusal, while the online switch lets it count.
  static bool IsForceDontShowEarn();

  // The durian count.
  static int CountMaxFruit();
  static void SetCountMaxFruit(int count);
};

constexpr auto EnumNames(DataUser::KeyUserData) {
  return std::array{"userClickedWithdrawHistory", "userLocalEarnValue", "userMaxFruitCount"};
}

}  // namespace kalvora
