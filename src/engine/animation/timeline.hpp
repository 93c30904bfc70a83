// What stands behind a Tween handle: a stretch of time that is played in laps. A tween's timeline
// poses a value; a sequence's plays the timelines of its steps.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/tween.hpp"

namespace kalvora {

struct Timeline {
  // Takes the eased share of the way.
  using Pose = std::function<void(float)>;

  struct Step {
    std::shared_ptr<Timeline> timeline;
    double start;
  };

  // A timeline that plays by itself from this frame on.
  static std::shared_ptr<Timeline> Schedule(const Object* target, float seconds);
  static void AdvanceAll();
  static void KillAll(const Object* target);

  // Takes `step` off the schedule and plays it `start` seconds into each lap.
  void Adopt(std::shared_ptr<Timeline> step, double start);
  // Moves on to `time`, counted from the start of the first lap.
  void Play(double time);

  bool IsRunning() const { return !finished && target; }
  void Kill();
  void KillAllOf(const Object* victim);
  // Drops the stored functions, which may hold a handle to this very timeline.
  void Release();

  Owner target;                 // Null once killed.
  std::function<Pose()> begin;  // Reads the start value; called once.
  Action onComplete;
  double lapSeconds = 0;
  int laps = 1;
  Ease ease = Ease::OutQuad;

  std::vector<Step> steps;
  double lastAppendTime = 0;

  Pose pose;
  std::int64_t startFrame = 0;
  double elapsed = 0;
  std::int64_t lap = 0;
  bool finished = false;
  bool adopted = false;

 private:
  void PlayLap(double time);
  void RewindSteps();
};

}  // namespace kalvora
