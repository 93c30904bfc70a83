/*
 * Keeps stored counts of shown videos and interstitials and marks each milestone at most once. A
 * show first raises its own counter and then tests the milestones that both kinds share; a video
 * goes on to test the one for videos alone. The thresholds come from online parameters, and the
 * parameter's key in the store serves as the mark.
 */
#include "sdk/analytics/vantor_ad_event.hpp"

#include <fmt/core.h>

#include "sdk/analytics/vantor_analytics_manager.hpp"
#include "sdk/log_tool.hpp"
#include "sdk/online/vantor_online_param.hpp"
#include "sdk/vantor_time_manager.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora {
namespace {

constexpr VantorOnlineParam Advrecovery{"Advrecovery", "7"};
constexpr VantorOnlineParam InterAndVideo24{"InterAndVideo24", "10"};
constexpr VantorOnlineParam Video24{"Video24", "10"};

// No milestone has been given a token of the attribution service, so none is sent.
constexpr std::string_view kMilestoneToken = "";

bool IsMarked(const VantorOnlineParam& milestone) {
  return VantorUtils::GetStoreIntByKey(milestone.Key) != 0;
}

void Mark(const VantorOnlineParam& milestone) {
  LogTool::DebugLog(fmt::format("Milestone reached: {}", milestone.Key));
  VantorAnalyticsManager::AttributionLogEventToken(kMilestoneToken);
  // IsMarked looks for this value. From then on the milestone is skipped, even if its threshold is
  // raised later.
  VantorUtils::SaveStoreIntByKeyValue(milestone.Key, 1);
}

// Asking opens the window, so the order of the conditions around it matters.
bool IsFirstDay() { return VantorTimeManager::Ins().Time24(); }

}  // namespace

void VantorADEvent::ShowVideoEvent() {
  // Raised before any check, so the present show counts: with a threshold of 10, the tenth video
  // is the one that marks Video24.
  const int videos = VantorUtils::IncreaseStoreInt(kVideoCountKey);
  CheckSharedMilestones();
  // The first day is asked for before the count is compared, so a video opens the window even when
  // it is far below the threshold. Once Video24 is marked, this line no longer asks.
  if (IsMarked(Video24) || !IsFirstDay()) return;
  if (videos >= VantorUtils::OnlineParametersIntByAppStart(Video24)) Mark(Video24);
}

void VantorADEvent::ShowInterstitialEvent() {
  VantorUtils::IncreaseStoreInt(kInterstitialCountKey);
  CheckSharedMilestones();
}

bool VantorADEvent::IncreateVideoAndIntersitialShowCount(const VantorOnlineParam& milestone) const {
  if (IsMarked(milestone)) return false;
  // One count is widened before the addition, so two large counts cannot overflow an int. Six
  // videos and four interstitials give 10, which reaches a threshold of 10.
  const std::int64_t shown = std::int64_t{VantorUtils::GetStoreIntByKey(kVideoCountKey)} +
                             VantorUtils::GetStoreIntByKey(kInterstitialCountKey);
  const int threshold = VantorUtils::OnlineParametersIntByAppStart(milestone);
  LogTool::DebugLog(
      fmt::format("[VantorADEvent]激励视频+插屏次数：{}, onlineCount : {}", shown, threshold));
  return shown >= threshold;
}

void VantorADEvent::CheckSharedMilestones() const {
  if (IncreateVideoAndIntersitialShowCount(Advrecovery)) Mark(Advrecovery);
  // Here the count comes first, so this line does not ask for the first day until the threshold is
  // reached.
  if (IncreateVideoAndIntersitialShowCount(InterAndVideo24) && IsFirstDay()) Mark(InterAndVideo24);
}

}  // namespace kalvora
