/*
 * Switches the box between two looks, a timer while the player waits and a swinging box when a
 * video is due. UpdateState picks the look from a server reply, SetCountDown refreshes the timer
 * and OnTimer ends the wait. A press has to pass the wall clock, the online switch and the
 * displayed count before PlayVideo runs.
 */
#include "rewards/tasks/entrance_watch_ad.hpp"

#include "engine/animation/animator.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/text.hpp"
#include "rewards/server/server_toast_mgr.hpp"
#include "rewards/tasks/task_mgr.hpp"
#include "rewards/tasks/task_mgr_watch_ad.hpp"
#include "sdk/analytics/finder_and_reyun_event.hpp"
#include "ui/texts/locale_mgr.hpp"

namespace kalvora {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;

}  // namespace

// A negative value counts as 0. For example, 125 gives "02:05" and 3725 gives "01:02:05"; the
// hours are not capped, so 360000 gives "100:00:00".
std::string Entrance_WatchAd::FormatSeconds(int seconds) {
  seconds = std::max(seconds, 0);
  const std::string rest = fmt::format("{:02}:{:02}", seconds % kSecondsPerHour / kSecondsPerMinute,
                                       seconds % kSecondsPerMinute);
  if (seconds < kSecondsPerHour) return rest;
  return fmt::format("{:02}:{}", seconds / kSecondsPerHour, rest);
}

void Entrance_WatchAd::UpdateState(const Watch_adData& data) {
  if (data.countdown <= 0) return OnTimer();
  goTimer->SetActive(true);
  goAd->SetActive(false);
  ShowUsed();
  textTimer->SetText(std::to_string(data.countdown));
}

void Entrance_WatchAd::SetCountDown(int seconds) {
  goTimer->SetActive(true);
  textTimer->SetText(FormatSeconds(seconds));
}

void Entrance_WatchAd::OnTimer() {
  goTimer->SetActive(false);
  goAd->SetActive(true);
  ani->SetEnabled(true);
  FinderAndReyunEvent::Ins().FinderDesignEvent("video_entrance_show");
}

void Entrance_WatchAd::Bind(Binder& binder) {
  TaskEntrance::Bind(binder);
  binder.Link("goAd", goAd);
  binder.Link("goTimer", goTimer);
  binder.Link("textTimer", textTimer);
}

void Entrance_WatchAd::OnPressed() {
  const TaskMgr_WatchAd& task = *TaskMgr_WatchAd::Ins();
  // needBoxTime is 0 when no wait is set, so this turns away only a press made during a wait.
  if (TaskMgr::GetTimeStamp() < task.needBoxTime()) return Log::Info("box time not right ");
  if (!TaskMgr_WatchAd::IsUse()) return Log::Info("box not open ");
  FinderAndReyunEvent::Ins().FinderDesignEvent("video_entrance_click");
  // The displayed count runs on game time and can lag behind the wall clock, so the video also
  // waits for it to reach 0.
  if (task.boxCount() <= 0) return PlayVideo();

  // The clock has run on while the game was suspended.
  Log::Info("boxButtonOnClick boxCount {}", task.boxCount());
  ServerToastMgr::Post(LocaleMgr::GetTranslation("Loading text 2"));
}

void Entrance_WatchAd::ShowUsed() {
  ani->SetEnabled(false);
  // Sets the box upright, as the swing may have been stopped at an angle.
  ani->transform().localRotation = 0;
}

}  // namespace kalvora
