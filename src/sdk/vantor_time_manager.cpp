/*
 * Keeps the end of a 24-hour window as text in the encrypted store, and works out from it what
 * time is left. The end is read anew for each question, so the window outlasts a restart.
 */
#include "sdk/vantor_time_manager.hpp"

#include <fmt/core.h>

#include "sdk/log_tool.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora {
namespace {

constexpr char kEndTimeKey[] = "Hour24EndTime";
constexpr std::chrono::hours kWindow{24};

}  // namespace

void VantorTimeManager::ChangeTimeScale(float timeScale) const {
  Time::SetScale(timeScale);
  // Scaled from the captured default and not from the current step, so repeated calls do not add
  // up: with a default of 0.02, a scale of 0.5 gives 0.01 each time.
  Time::SetFixedDelta(defaultFixedDeltaTime * timeScale);
}

void VantorTimeManager::Reset() const {
  LogTool::DebugLog(fmt::format("Time:Reset to {}", defaultFixedDeltaTime));
  Time::SetScale(defaultTimeScale);
  Time::SetFixedDelta(defaultFixedDeltaTime);
}

void VantorTimeManager::Stop() const {
  LogTool::DebugLog("Time:stop");
  Time::SetScale(0);
}

void VantorTimeManager::Init() {
  LogTool::DebugLog("The 24-hour window opens");
  SetHour24EndTime(LocalNow() + kWindow);
}

DateTime VantorTimeManager::Hour24EndTime() {
  // A missing or unreadable end opens a new window, stored at once so that the next call finds the
  // same end.
  if (const auto stored = ParseDateText(VantorUtils::GetStoreStringByKey(kEndTimeKey))) {
    return *stored;
  }
  LogTool::Error("未初始化");
  const DateTime end = LocalNow() + kWindow;
  SetHour24EndTime(end);
  return end;
}

void VantorTimeManager::SetHour24EndTime(DateTime end) {
  VantorUtils::SaveStoreStringByKeyValue(kEndTimeKey, DateText(end));
}

bool VantorTimeManager::Time24() {
  const auto left = VantorUtils::CountDownTimeString(Hour24EndTime());
  if (!left) {
    LogTool::DebugLog("时间到了");
    return false;
  }
  LogTool::DebugLog("剩余时间：" + *left);
  timeStr_ = *left;
  return true;
}

}  // namespace kalvora
