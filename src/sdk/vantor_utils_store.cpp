// VantorUtils: the entries of the encrypted store, and what they tell about the player.
#include <fmt/core.h>

#include <limits>

#include "core/crypto_prefs.hpp"
#include "sdk/analytics/vantor_analytics_manager.hpp"
#include "sdk/log_tool.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora {
namespace {

// Saved entries are found by these exact texts. Changing one, even an odd spelling, would make the
// value that a player has stored read as absent.
constexpr char kFirstRunKey[] = "Vantor_First_RUN_FLAG";
constexpr char kFirstLoginTimeKey[] = "Vantor_Fist_Time_Value";
constexpr char kReviewedKey[] = "Vantor_REVIEWED";
constexpr char kExtraDataKey[] = "extraData";
constexpr char kCrossTodayKey[] = "CrossTodayPopFlg";
constexpr char kCrossShowTimeKey[] = "CrossShowTimeValue";
constexpr char kFinishNumKey[] = "FinishNum";
constexpr char kUpPlay10Key[] = "UpPlay10";

constexpr DateTime kLongAgo = std::chrono::local_days{std::chrono::year{1990} / 1 / 1};
// 24 hours from the moment of the first login, whatever the calendar day.
constexpr std::chrono::minutes kNewUserTime{1440};
constexpr int kMilestoneRounds = 10;

// Neither milestone has been given a token of the attribution service, so neither is sent.
constexpr std::string_view kReviewToken = "";
constexpr std::string_view kRoundsToken = "";

}  // namespace

std::string VantorUtils::GetStoreStringByKey(std::string_view key, std::string_view defaultValue) {
  return CryptoPrefs::GetString(key, defaultValue);
}

// Commits at once, so a caller that saves several entries commits once for each.
void VantorUtils::SaveStoreStringByKeyValue(std::string_view key, std::string_view newValue) {
  CryptoPrefs::SetString(key, newValue);
  CryptoPrefs::Save();
}

int VantorUtils::GetStoreIntByKey(std::string_view key, int defaultValue) {
  return CryptoPrefs::GetInt(key, defaultValue);
}

void VantorUtils::SaveStoreIntByKeyValue(std::string_view key, int newValue) {
  CryptoPrefs::SetInt(key, newValue);
  CryptoPrefs::Save();
}

int VantorUtils::IncreaseStoreInt(std::string_view key) {
  int count = GetStoreIntByKey(key);
  // Stops at the largest int, since going past it would be undefined behaviour. A missing counter
  // reads as 0, so its first increase gives 1.
  if (count < std::numeric_limits<int>::max()) ++count;
  SaveStoreIntByKeyValue(key, count);
  return count;
}

// Asking is what marks the key, so a second call with it gives false. To look without marking,
// read the entry with GetStoreIntByKey, as FirstShowReview does.
bool VantorUtils::IfFirstCheckStore(std::string_view key) {
  const bool first = GetStoreIntByKey(key) == 0;
  // Replaces whatever number was there, so a key used here cannot serve as a counter too.
  SaveStoreIntByKeyValue(key, 1);
  return first;
}

void VantorUtils::SaveCurrTime2Store(std::string_view key) {
  SaveStoreStringByKeyValue(key, DateText(LocalNow()));
}

DateTime VantorUtils::GetDateTimeFromStore(std::string_view key) {
  // A text that cannot be parsed falls back like a missing one, so the time since then comes out
  // as decades and not as zero.
  return ParseDateText(GetStoreStringByKey(key)).value_or(kLongAgo);
}

void VantorUtils::SaveFirstLoginTime() {
  // The flag decides, not the stored time, so later launches leave the first time as it is.
  if (IfFirstCheckStore(kFirstRunKey)) SaveCurrTime2Store(kFirstLoginTimeKey);
}

bool VantorUtils::isNewUser() {
  const auto firstLogin = ParseDateText(GetStoreStringByKey(kFirstLoginTimeKey));
  if (!firstLogin) {
    LogTool::DebugLog("存的值为空，为新用户");
    return true;
  }
  const DateTime now = LocalNow();
  LogTool::DebugLog(fmt::format("first login: {}, now: {}", DateText(*firstLogin), DateText(now)));
  // Exactly 24 hours is no longer new. A clock set back before the first login gives a negative
  // span, which counts as new.
  const bool isNew = now - *firstLogin < kNewUserTime;
  LogTool::DebugLog(isNew ? "是新用户" : "不是新用户了");
  return isNew;
}

// RecordLaunch counts the current launch too: the counter is 1 during the first launch and 2
// during the second. Before the first is counted it is 0, which also passes.
bool VantorUtils::FirstLauch() { return GetStoreIntByKey(kLaunchCountKey) < 2; }

bool VantorUtils::FirstShowReview() { return GetStoreIntByKey(kReviewedKey) == 0; }

void VantorUtils::AddReviewLog() {
  LogTool::DebugLog("The player is asked for a review");
  if (IfFirstCheckStore(kReviewedKey)) {
    VantorAnalyticsManager::AttributionLogEventToken(kReviewToken);
  }
}

void VantorUtils::GameFinishAttributionEvent() {
  VantorAnalyticsManager::AttributionLogEventToken(kRoundsToken);
  // The increase stands first, so each finished round is counted even after the milestone.
  // Counting from 0, rounds 1 to 9 return here, round 10 goes on, and round 11 returns because the
  // flag is set.
  if (IncreaseStoreInt(kFinishNumKey) < kMilestoneRounds || UpPlay10()) return;
  SetUpPlay10(true);
  VantorAnalyticsManager::AttributionLogEventToken(kRoundsToken);
}

std::string VantorUtils::extraData() { return GetStoreStringByKey(kExtraDataKey); }

void VantorUtils::SetExtraData(std::string_view data) {
  SaveStoreStringByKeyValue(kExtraDataKey, data);
}

int VantorUtils::CrossTodayPopFlg() { return GetStoreIntByKey(kCrossTodayKey); }

void VantorUtils::SetCrossTodayPopFlg(int flag) { SaveStoreIntByKeyValue(kCrossTodayKey, flag); }

DateTime VantorUtils::CrossShowTimeValue() { return GetDateTimeFromStore(kCrossShowTimeKey); }

void VantorUtils::SetCrossShowTimeValue(DateTime time) {
  SaveStoreStringByKeyValue(kCrossShowTimeKey, DateText(time));
}

int VantorUtils::FinishNum() { return GetStoreIntByKey(kFinishNumKey); }

void VantorUtils::SetFinishNum(int rounds) { SaveStoreIntByKeyValue(kFinishNumKey, rounds); }

bool VantorUtils::UpPlay10() { return GetStoreIntByKey(kUpPlay10Key) != 0; }

// Stored as 1 or 0; UpPlay10 takes any number but 0 as reached.
void VantorUtils::SetUpPlay10(bool reached) { SaveStoreIntByKeyValue(kUpPlay10Key, reached); }

}  // namespace kalvora
