// What the two tasks' entrances share: a button that leads to a rewarded video, the wait for that
// video to load, and the request for the coins when it has been watched.
#pragma once

#include <string>

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/time/timer.hpp"
#include "rewards/server/enum_event_id_coin_reward.hpp"

namespace kalvora {

class Animator;
class Button;
struct Template;

class TaskEntrance : public Component {
 public:
  // Makes an entrance's view under the main screen's header.
  static Node& Place(const Template& view, Vec2 anchoredPosition);

 protected:
  // `videoPlace` is the video's position and scene.
  TaskEntrance(EnumEventIdCoinReward event, const char* videoPlace)
      : event_(event), videoPlace_(videoPlace) {}

  void Bind(Binder& binder) override;
  // At once if a video is ready, else as soon as one has loaded.
  void PlayVideo();

  Ref<Animator> ani;

 private:
  virtual void OnPressed() = 0;
  // Stops inviting the player, until the server's next word.
  virtual void ShowUsed() = 0;

  void OnCreate() override;
  void CountLoadWait();
  void EndLoadWait();
  // Plays the video, unless `result` says that it did not load.
  void OnBoxAction(const std::string& result);
  void OnVideoWatched();

  EnumEventIdCoinReward event_;
  const char* videoPlace_;
  Ref<Button> btn;
  Timer loadWait_;
  int timecount = 0;  // Seconds waited for a video to load.
};

}  // namespace kalvora
