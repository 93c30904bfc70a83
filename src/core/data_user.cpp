/*
 * Gives the player's flags and counts names in the encrypted store; nothing is cached here, so
 * each call reads or writes the store itself.
 */
#include "core/data_user.hpp"

#include "core/crypto_prefs.hpp"
#include "core/ports.hpp"

namespace kalvora {
namespace {

// The key is the enumerator's name, so renaming an enumerator loses the values that players have
// saved under it.
constexpr auto kClickedHistory = NameOf(DataUser::KeyUserData::userClickedWithdrawHistory);
constexpr auto kRefusal = NameOf(DataUser::KeyUserData::userLocalEarnValue);
constexpr auto kDurianCount = NameOf(DataUser::KeyUserData::userMaxFruitCount);

}  // namespace

bool DataUser::ClickedWithdrawHistory() { return CryptoPrefs::GetBool(kClickedHistory, false); }
void DataUser::SetClickedWithdrawHistory(bool clicked) {
  CryptoPrefs::SetBool(kClickedHistory, clicked);
}

// A flag saved as true reads as 1 here. A 2 saved through the number setter reads as 2 here but as
// false through the flag.
int DataUser::_ClickedWithdrawHistory() { return CryptoPrefs::GetInt(kClickedHistory, 0); }
void DataUser::Set_ClickedWithdrawHistory(int clicked) {
  CryptoPrefs::SetInt(kClickedHistory, clicked);
}

bool DataUser::IsDontShowEarn() { return CryptoPrefs::GetBool(kRefusal, false); }
void DataUser::SetIsDontShowEarn(bool refused) { CryptoPrefs::SetBool(kRefusal, refused); }
bool DataUser::IsForceDontShowEarn() { return SavedEarnRefusalCounts() && IsDontShowEarn(); }

int DataUser::CountMaxFruit() { return CryptoPrefs::GetInt(kDurianCount, 0); }
void DataUser::SetCountMaxFruit(int count) { CryptoPrefs::SetInt(kDurianCount, count); }

}  // namespace kalvora
