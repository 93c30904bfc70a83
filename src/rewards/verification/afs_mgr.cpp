/*
 * Turns the text of a verification result into the next step of the reward flow. A pass repeats
 * the saved coin request, a failure goes to ErrorMgr for the matching popup, and an unusable reply
 * just closes the reward popup. It also sends the analytics events that the blocking popups share.
 */
#include "rewards/verification/afs_mgr.hpp"

#include "core/json_helper.hpp"
#include "rewards/offers/video_pop_up.hpp"
#include "rewards/server/server_coin_reward_mgr.hpp"
#include "rewards/verification/error_mgr.hpp"
#include "sdk/analytics/finder_and_reyun_event.hpp"
#include "sdk/error_exception.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {
namespace {

using PopUpUI::VideoPopUP;

struct Verdict {
  EuBoxTimeType boxTimeType = EuBoxTimeType::normal;
};

}  // namespace

EuBoxTimeType& AfsMgr::boxTimeType() { return AppState<Verdict>().boxTimeType; }

void AfsMgr::OnHumanMachineVerificationFinish(const std::string& json) {
  const auto result = IsNetError(json) ? std::nullopt : JsonHelper::ToObj<HumanMachineData>(json);
  // A network error or unreadable text leaves the last result in place and sends no event.
  if (!result) return VideoPopUP::SetClose();

  FinderAbnormal("verify", "");
  Log::Info("{}", json);
  dataHumanMachine = result;

  if (result->pass == HumanMachineData::kPassed) {
    // The request is repeated only while the reward popup is still open. The early return keeps
    // that popup up to receive the answer.
    if (VideoPopUP::instance()) ServerCoinRewardMgr::actionSavedPost()();
    return;
  }
  if (result->pass == HumanMachineData::kFailed) ErrorMgr::OpenPanel_1029Fail_Time1();
  if (result->pass == HumanMachineData::kFailedForGood) ErrorMgr::OpenPanel_1029Fail_Time2();
  // Also covers a `pass` value that is none of the three, for which no blocking popup opens.
  VideoPopUP::SetClose();
  PopManager::Ins().HidePopLoadingView();
}

void AfsMgr::FinderAbnormal(const std::string& eventName, const std::string& reason,
                            std::optional<std::int64_t> interval_time) {
  Log::Info("Finder Event：{}", eventName);
  VolcanoReYunJson event{eventName, {{"reason", reason}}};
  if (interval_time) event.values.Set("interval", *interval_time);
  FinderAndReyunEvent::Ins().Volcano(event);
}

}  // namespace kalvora
