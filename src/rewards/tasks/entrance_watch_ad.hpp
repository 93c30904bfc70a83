// The watch-a-video box. It stands still behind a timer while it waits, and swings when it is due.
#pragma once

#include <string>

#include "rewards/tasks/task_entrance.hpp"
#include "rewards/tasks/task_list_data.hpp"

namespace kalvora {

class Text;

class Entrance_WatchAd final : public TaskEntrance {
 public:
  Entrance_WatchAd() : TaskEntrance(EnumEventIdCoinReward::watch_ad, "clickWatchAd") {}

  // "mm:ss", and from an hour on "hh:mm:ss".
  static std::string FormatSeconds(int seconds);

  void UpdateState(const Watch_adData& data);
  void SetCountDown(int seconds);
  // The wait is over.
  void OnTimer();

 private:
  void Bind(Binder& binder) override;
  void OnPressed() override;
  void ShowUsed() override;

  Ref<Node> goAd;
  Ref<Node> goTimer;
  Ref<Text> textTimer;
};

}  // namespace kalvora
