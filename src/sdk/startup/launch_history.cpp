#include "sdk/startup/launch_history.hpp"

#include "core/crypto_prefs.hpp"
#include "core/util/date_time.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora {
namespace {

constexpr int kLaunchesCounted = 4;

// From 1 to 366.
int DayOfYear(DateTime time) {
  using namespace std::chrono;
  const local_days today = floor<days>(time);
  const local_days newYear{year_month_day(today).year() / January / 1};
  return static_cast<int>((today - newYear).count()) + 1;
}

// A day's mark is never removed, so each day of the year counts once in an installation's life.
void CountLoginDay() {
  if (!VantorUtils::IfFirstCheckStore(std::to_string(DayOfYear(LocalNow())))) return;
  VantorUtils::SetCrossTodayPopFlg(0);
  VantorUtils::IncreaseStoreInt("Vantor_Login_Count");
}

}  // namespace

void RecordLaunch() {
  const int launches = CryptoPrefs::GetInt(VantorUtils::kLaunchCountKey);
  if (launches < kLaunchesCounted) CryptoPrefs::SetInt(VantorUtils::kLaunchCountKey, launches + 1);
  CountLoginDay();
  VantorUtils::SaveFirstLoginTime();
  CryptoPrefs::Save();
}

}  // namespace kalvora
