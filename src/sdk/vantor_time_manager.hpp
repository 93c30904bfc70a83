// Keeps the player's first day, a window of 24 hours that opens when it is first asked about, and
// the speed of the game's time.
#pragma once

#include <string>

#include "core/singleton.hpp"
#include "core/util/date_time.hpp"
#include "engine/time/time.hpp"

namespace kalvora {

class VantorTimeManager final : public Vantor::VantorSingleComponent<VantorTimeManager> {
 public:
  // The physics step is scaled along, so that slow motion stays smooth.
  void ChangeTimeScale(float timeScale) const;
  void Reset() const;
  void Stop() const;

  // Opens the window anew.
  void Init();
  DateTime Hour24EndTime();
  void SetHour24EndTime(DateTime end);
  // Whether the window is open.
  bool Time24();
  // The time that was left when Time24 last said yes.
  const std::string& timeStr() const { return timeStr_; }

 private:
  float defaultTimeScale = Time::Scale();
  float defaultFixedDeltaTime = Time::FixedDelta();
  std::string timeStr_;
};

}  // namespace kalvora
