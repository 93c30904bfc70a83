/*
 * Keeps the scheduled timelines and advances them once per call of AdvanceAll. A timeline with a
 * pose function moves a value, and one with steps passes its time on to them, less their start.
 * Adopted steps leave the schedule and are driven by their parent alone. Killing only clears the
 * target; the functions of scheduled timelines are dropped after the pass, so a callback can kill
 * the timeline that is calling it.
 */
#include "engine/animation/timeline.hpp"

#include <utility>

#include "engine/base/app_state.hpp"
#include "engine/time/time.hpp"

namespace kalvora {
namespace {

// A shorter lap does not repeat: an endless loop of it would never let the frame end.
constexpr double kMinLoopSeconds = 1e-3;

struct Scheduled {
  ~Scheduled() {
    for (const auto& timeline : timelines) timeline->Release();
  }

  std::vector<std::shared_ptr<Timeline>> timelines;
};

}  // namespace

std::shared_ptr<Timeline> Timeline::Schedule(const Object* target, float seconds) {
  auto timeline = std::make_shared<Timeline>();
  timeline->target = target;
  timeline->lapSeconds = seconds > 0 ? seconds : 0;
  timeline->startFrame = Time::FrameCount();
  AppState<Scheduled>().timelines.push_back(timeline);
  return timeline;
}

void Timeline::AdvanceAll() {
  auto& timelines = AppState<Scheduled>().timelines;
  // By index, as callbacks make more. Those wait for the next frame.
  for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
    Timeline& timeline = *timelines[i];
    if (timeline.adopted) continue;
    // The frame in which it was made had passed before it.
    if (timeline.startFrame != Time::FrameCount()) timeline.elapsed += Time::Delta();
    timeline.Play(timeline.elapsed);
  }
  std::erase_if(timelines, [](const auto& timeline) {
    // Not released, because the parent still needs its functions.
    if (timeline->adopted) return true;
    if (timeline->IsRunning()) return false;
    timeline->Release();
    return true;
  });
}

void Timeline::KillAll(const Object* target) {
  for (const auto& timeline : AppState<Scheduled>().timelines) timeline->KillAllOf(target);
}

void Timeline::Adopt(std::shared_ptr<Timeline> step, double start) {
  if (!step || step->adopted) return;
  if (!IsRunning()) return step->Kill();
  step->adopted = true;
  // An endless step would leave the parent's lap without an end, so a negative count becomes one
  // lap.
  step->laps = std::max(step->laps, 1);
  // The lap grows to hold the step: two laps of 0.3 s from 0.5 s need 1.1 s.
  lapSeconds = std::max(lapSeconds, start + step->laps * step->lapSeconds);
  steps.push_back({std::move(step), start});
}

void Timeline::Play(double time) {
  if (!IsRunning() || time + Time::kTolerance < 0) return;
  // Runs only when the step's start is reached, so it sees what earlier steps left behind.
  if (begin) pose = std::exchange(begin, nullptr)();

  while (target) {
    // One long frame may cover several laps: at 2.5 s with laps of 1 s, two are played to their
    // end and the third stands at 0.5 s.
    const double inLap = time - static_cast<double>(lap) * lapSeconds;
    const bool lapIsOver = inLap + Time::kTolerance >= lapSeconds;
    PlayLap(lapIsOver ? lapSeconds : inLap);
    if (!lapIsOver || !target) return;
    if (++lap == laps || lapSeconds < kMinLoopSeconds) {
      finished = true;
      return onComplete();
    }
    RewindSteps();
  }
}

void Timeline::PlayLap(double time) {
  if (pose) {
    // A lap of length 0 takes the second branch, which avoids dividing by zero.
    const auto share = static_cast<float>(time < lapSeconds ? time / lapSeconds : 1);
    return pose(Eased(ease, share));
  }
  for (std::size_t i = 0, count = steps.size(); i < count && target; ++i) {
    steps[i].timeline->Play(time - steps[i].start);
  }
}

void Timeline::RewindSteps() {
  for (const Step& step : steps) {
    // `begin` is spent and `pose` is kept, so each lap starts from the same value as the first.
    step.timeline->lap = 0;
    step.timeline->finished = false;
    step.timeline->RewindSteps();
  }
}

void Timeline::Kill() {
  target = nullptr;
  for (const Step& step : steps) step.timeline->Kill();
}

void Timeline::KillAllOf(const Object* victim) {
  if (target == victim) return Kill();
  for (const Step& step : steps) step.timeline->KillAllOf(victim);
}

void Timeline::Release() {
  target = nullptr;
  begin = nullptr;
  pose = nullptr;
  onComplete = nullptr;
  for (const Step& step : std::exchange(steps, {})) step.timeline->Release();
}

}  // namespace kalvora
