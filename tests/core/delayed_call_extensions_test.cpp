/*
 * Records callbacks and frame starts in one string, so a single comparison checks the order, the
 * frame and the values together. Whatever stands before the first bar ran inside the starting call
 * itself. The first test goes through the members case by case; the others cover a stopped game
 * clock, a late start and a stop from within a callback.
 */
#include "core/delayed_call_extensions.hpp"

#include "support/engine_test.hpp"

namespace kalvora::DelayedCallExtensions {
namespace {

class DelayedCallTest : public EngineTest {
 protected:
  // Runs frames of 0.025 s and marks the start of each with a bar.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      calls += "|";
      app->Frame(0.025);
    }
  }

  Component& owner = Node::Create("owner").Add<Component>();
  std::string calls;
  const Done done = [this] { calls += "done"; };
  // Three significant digits hide the rounding of the float.
  const Progress progress = [this](float t) { calls += fmt::format("{:.3g} ", t); };
  const Tick tick = [this](int number) { calls += fmt::format("#{} ", number); };
};

TEST_F(DelayedCallTest, EachMemberCallsWhenItShould) {
  // A fixed step is due every second frame, which is why the fixed cases act only after two bars.
  Time::SetFixedDelta(0.05f);
  // A wait ends in the first frame that reaches its time: 0.06 takes three frames of 0.025. When
  // ticks are shorter than a frame, CallTimer calls each number that fell due, whereas
  // CallTimerRealtime calls only the latest: after 0.025 seconds at 0.01 that is #3.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { CallWaitForFrame(owner, 0, done); }, "done||||"},
      {[&] { CallWaitForFrame(owner, 2, done); }, "||done||"},
      {[&] { CallWaitForOneFixedStep(owner, done); }, "||done||"},
      {[&] { CallWaitForSeconds(owner, 0.06f, done); }, "|||done|"},
      {[&] { CallWaitForSeconds(owner, 0.04f, progress, done); }, "0 |0.025 |0.05 done||"},
      {[&] { CallWaitForRealTimeSeconds(owner, 0.04f, progress, done); }, "0 |0.025 |0.04 done||"},
      {[&] { CallLerp(owner, 0.1f, progress, done); }, "0 |0.25 |0.5 |0.75 |1 done"},
      {[&] { CallLerp(owner, 0, progress); }, "0 |1 |||"},
      {[&] { CallFixedLerp(owner, 0.1f, progress, done); }, "0 ||0.5 ||1 done"},
      {[&] { CallTimer(owner, 0.1f, 0.05f, tick, done); }, "||#2 ||#3 done"},
      {[&] { CallTimer(owner, 0.025f, 0.01f, 0.01f, tick); }, "|#2 #3 #4 |||"},
      {[&] { CallTimer(owner, 0.05f, 0, tick, done); }, "||done||"},
      {[&] { CallTimerRealtime(owner, 0.05f, 0.01f, tick, done); }, "#1 |#3 |#6 done||"},
  };
  for (const auto& [start, expected] : cases) {
    calls.clear();
    start();
    // Four frames are enough for each case to finish, so nothing runs on into the next one.
    Run(4);
    EXPECT_EQ(calls, expected);
  }
}

TEST_F(DelayedCallTest, OnlyRealTimeGoesOnWhileTheGameStands) {
  Time::SetScale(0);
  CallLerp(owner, 0.05f, ActionExtensions::EmptyActionFloat, [this] { calls += "scaled"; });
  CallLerpRealtime(owner, 0.05f, progress, done);
  Run(3);
  EXPECT_EQ(calls, "0 |0.5 |1 done|");
}

TEST_F(DelayedCallTest, RealTimeCountsFromTheStartOfARoutineThatWasBuiltEarlier) {
  Routine routine = DoCallLerpRealtime(0.05f, progress, done);
  // These frames last longer than the whole lerp. If the clock ran from the building of the
  // routine, the first progress after the start would already be 1.
  Run(3);
  calls.clear();
  owner.StartRoutine(std::move(routine));
  Run(3);
  EXPECT_EQ(calls, "0 |0.5 |1 done|");
}

TEST_F(DelayedCallTest, AStopInTheLastProgressCallStillCancelsTheCompletion) {
  RoutineHandle routine;
  const auto stopAtEnd = [&](float t) {
    if (t == 1) SafeStopRoutine(owner, routine);
  };
  // The handle has no routine yet, and stopping it must do no harm.
  SafeStopRoutine(owner, routine);
  // The call with 0 comes before the handle is assigned; only the later one with 1 finds the
  // routine to stop.
  routine = CallLerp(owner, 0.025f, stopAtEnd, done);
  Run(2);
  EXPECT_EQ(calls, "||");
}

}  // namespace
}  // namespace kalvora::DelayedCallExtensions
