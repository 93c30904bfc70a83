// The interstitials that merges and declined videos bring up. The board is paused while one shows.
#include <optional>

#include "board/fruit_manager.hpp"
#include "board/online_counts.hpp"
#include "core/game_data_manager.hpp"
#include "engine/base/app_state.hpp"
#include "engine/base/log.hpp"
#include "engine/storage/prefs.hpp"
#include "sdk/ads/ad_mgr.hpp"
#include "sdk/ads/vantor_ad_manager.hpp"

namespace kalvora {
namespace {

// The round's state, which survives a quit.
constexpr char kFirstDueKey[] = "FirstCompoundInter";
constexpr int kDue = 1;
constexpr int kShown = -1;
constexpr char kLargestShownKey[] = "CurrentCompoundInterMax";
constexpr std::array kCounterKeys{"Compound7Time", "Compound8Time", "Compound9Time"};

constexpr char kPlacement[] = "IV";

// Opens some minutes after the last time it was used. It outlives the boards.
struct TimedGate {
  bool startCompoundInterByTimeIEnumerator = false;  // Its wait has begun.
  bool couldShowCompoundInterByTime = false;         // It is open.
};

Routine CompoundInterByTime() {
  TimedGate& gate = AppState<TimedGate>();
  gate.startCompoundInterByTimeIEnumerator = true;
  gate.couldShowCompoundInterByTime = false;
  co_await Seconds{static_cast<float>(OnlineCount(StaticOnlineParams::Compound_Inter_ByTime))};
  gate.couldShowCompoundInterByTime = true;
}

void RestartTimedGate() { GameDataManager::Instance().StartRoutine(CompoundInterByTime()); }

// Empties the counters that have reached their threshold, and says whether there was one.
bool TakeFullCounters() {
  bool any = false;
  for (const char* key : kCounterKeys) {
    if (Prefs::GetInt(key) < OnlineCount(StaticOnlineParams::Compound_X_789Inter)) continue;
    Prefs::SetInt(key, 0);
    any = true;
  }
  return any;
}

// The place name of the interstitial that a merge into `kind` has earned, which is then used up.
std::optional<std::string> TakeMergeInterstitial(int kind) {
  const std::string number = std::to_string(kind);
  if (Prefs::GetInt(kFirstDueKey, kDue) == kDue) {
    if (kind >= OnlineCount(StaticOnlineParams::Compound_X_FirstInter)) {
      Prefs::SetInt(kFirstDueKey, kShown);
      Prefs::SetInt(kLargestShownKey, kind);
      return "Compound" + number;
    }
  } else if (KindNumber(GameDataManager::Instance().maxFruitType) >
             Prefs::GetInt(kLargestShownKey)) {
    Prefs::SetInt(kLargestShownKey, kind);
    return "Compound_max_" + number;
  } else if (TakeFullCounters()) {
    return "Compound_xTime_" + number;
  }

  if (!AppState<TimedGate>().couldShowCompoundInterByTime) return std::nullopt;
  RestartTimedGate();
  return "Compound_Time";
}

// Loads an interstitial one decline before it is due.
void LoadInterAD(int declined, int period) {
  VantorAdManager& ads = VantorAdManager::Instance();
  const std::int64_t remaining = std::int64_t{period} - Remainder(declined, period);
  if (remaining == 1 && !ads.IsReadyIntersitial(kPlacement)) {
    return ads.LoadInterstitial(kPlacement);
  }
  Log::Info("FruitManager:interloadCount{}", remaining);
  Log::Info("FruitManager:interLoad{}", remaining == 1);
  Log::Info("FruitManager:clickNoThanksTime{}", declined);
  Log::Info("FruitManager:nothanks_inter_times{}", period);
}

}  // namespace

void FruitManager::Inter(int liveMembers, FruitSeriesType newKind) {
  if (!VantorUtils::On(StaticOnlineParams::Compound_Inter_Switch)) {
    return Log::Info("FruitManager:关闭主动弹出的插屏");
  }
  if (liveMembers < 2) return;
  if (!AppState<TimedGate>().startCompoundInterByTimeIEnumerator) RestartTimedGate();
  if (const auto place = TakeMergeInterstitial(KindNumber(newKind))) ShowInterstitial(*place);
}

void FruitManager::ClickNoThanksTimeOnValueChanged(int declined) {
  const int period = OnlineCount(StaticOnlineParams::nothanks_inter_times);
  LoadInterAD(declined, period);
  if (declined != 0 && Remainder(declined, period) == 0) ShowInterstitial("NoThanks");
}

void FruitManager::ShowInterstitial(const std::string& place) {
  AdMgr* ads = AdMgr::Ins();
  if (!ads) return;
  StopAll();
  const auto resume = [this](VantorIntersitialStatus status) {
    if (status != VantorIntersitialStatus::SHOW) StartAll();
  };
  ads->ShowIV({this, resume}, place, place);
}

void FruitManager::OnGameOver() {
  Prefs::SetInt(kFirstDueKey, kDue);
  Prefs::SetInt(kLargestShownKey, 0);
  for (const char* key : kCounterKeys) Prefs::SetInt(key, 0);
  StopAll();
}

}  // namespace kalvora
