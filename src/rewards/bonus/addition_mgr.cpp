/*
 * Decides whether a reward shows a bonus, writes it as a percentage or a countdown, and reports it
 * to the server. UpdateUI fills the panel first and then reports: a reset for a bonus without a
 * countdown, at most once a day, or the seconds left for a countdown without a bonus.
 */
#include "rewards/bonus/addition_mgr.hpp"

#include "core/crypto_prefs.hpp"
#include "core/util/date_time.hpp"
#include "engine/ui/text.hpp"
#include "rewards/bonus/addition_panel.hpp"
#include "rewards/bonus/server_addition_mgr.hpp"
#include "rewards/offers/reward_item.hpp"
#include "sdk/online/static_online_params.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora {
namespace {

constexpr int kStartReported = 10;

struct Switch {
  bool on = true;
};

bool MayHaveBonus(const RewardItem& reward) {
  return AdditionMgr::isUse() && reward.moduleType != EuRewardMoudleType::Newer &&
         VantorUtils::On(StaticOnlineParams::isShowAddition);
}

std::string TodaysMarkerKey() {
  const std::string now = DateText(LocalNow());
  // Cutting at the first space leaves out the time, so the key stays the same through the day and
  // an older mark needs no clearing.
  return now.substr(0, now.find(' ')) + "resetAdditionStart";
}

}  // namespace

bool& AdditionMgr::isUse() { return AppState<Switch>().on; }

void AdditionMgr::UpdateUI(AdditionPanel& panel, const RewardItem& reward) {
  panel.SetAddtionText(reward);
  HnadleAdditionSDK(reward);
}

bool AdditionMgr::IsShowAdditon(const RewardItem& reward) {
  if (!reward.serverJson || !MayHaveBonus(reward)) return false;
  if (reward.serverJson->Bonus() > 0 || reward.serverJson->bonus_countdown > 0) return true;
  Log::Error("百分比和倒计时，两个数值都小于0，算异常，不再显示加成奖励");
  return false;
}

void AdditionMgr::SetValueStr(const RewardItem& reward, Text& text) {
  // Needs the server's reply, so ask IsShowAdditon first.
  const PremData& reply = reward.serverJson.value();
  // With a float's seven digits, so that 0.15 is 15 and not 15.000001.
  if (reply.Bonus() > 0) return text.SetText(fmt::format(" {:.7g}%", reply.Bonus() * 100.0));
  // Whole minutes, with the seconds dropped: 3725 seconds are 62 minutes, shown as 1h2m, and 59
  // seconds show as 0h0m.
  const int minutes = reply.bonus_countdown / 60;
  text.SetText(fmt::format(" {}h{}m", minutes / 60, minutes % 60));
}

void AdditionMgr::HnadleAdditionSDK(const RewardItem& reward) {
  if (!MayHaveBonus(reward)) return;
  const std::string key = TodaysMarkerKey();
  Log::Info("resetStartTime time: {}", key);
  if (!reward.serverJson) return;

  const bool hasBonus = reward.serverJson->Bonus() > 0;
  const int countdown = reward.serverJson->bonus_countdown;
  if (hasBonus && countdown == 0 && CryptoPrefs::GetInt(key) == 0) {
    Log::Info("resetAddition :");
    // Marked before the post, without waiting for its outcome, so a second call on the same day
    // does not post again.
    CryptoPrefs::SetInt(key, kStartReported);
    ServerAdditionMgr::Post_Reset();
  }
  // With both a bonus and a countdown, neither message is sent.
  if (!hasBonus && countdown > 0) ServerAdditionMgr::Post_Remaining(countdown);
}

}  // namespace kalvora
