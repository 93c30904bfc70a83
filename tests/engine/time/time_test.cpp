/*
 * Checks when routines and timers run, frame by frame, and how the game clock differs from the
 * real one. Routines note the frame number after each wait, or count the steps they reach, so an
 * expected list of numbers describes a whole schedule. RunFrames and RunSeconds drive time at 60
 * frames a second, which makes the numbers exact. Routines and timers hang on an owner, and
 * several tests end that owner to see what stops with it.
 */
#include "engine/time/time.hpp"

#include "engine/time/timer.hpp"
#include "support/engine_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;

class TimeTest : public EngineTest {
 protected:
  Routine NoteEachWait() {
    frames.push_back(Time::FrameCount());
    co_await NextFrame{};
    frames.push_back(Time::FrameCount());
    co_await EndOfFrame{};
    frames.push_back(Time::FrameCount());
    co_await Seconds{0.8f};
    frames.push_back(Time::FrameCount());
    co_await FixedStep{};
    frames.push_back(Time::FrameCount());
  }

  // Does `deed` in its second frame, and counts the steps that it reaches.
  Routine Commit(std::function<void()> deed) {
    co_await NextFrame{};
    deed();
    ++steps;
    co_await NextFrame{};
    ++steps;
  }

  Component& NewHost() { return Node::Create("host").Add<Component>(); }

  std::vector<std::int64_t> frames;
  int steps = 0;
};

TEST_F(TimeTest, ARoutineRunsAtOnceAndThenAsItsWaitsEnd) {
  const RoutineHandle routine = NewHost().StartRoutine(NoteEachWait());
  RunSeconds(1);
  // Frame 0 at the start, 1 after NextFrame, still 1 at its end, then 0.8 s * 60 = 48 frames later
  // 49, and 50 for the fixed step.
  EXPECT_THAT(frames, ElementsAre(0, 1, 1, 49, 50));
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(TimeTest, ARoutineThatEndsItselfGoesOnToItsNextWaitOnly) {
  using Deed = void (*)(Component&, RoutineHandle&);
  // Each deed ends the routine from within. The code after it still runs up to the next wait,
  // which never returns, so steps stops at 1.
  const Deed deeds[] = {
      [](Component&, RoutineHandle& self) { std::exchange(self, {}).Stop(); },
      [](Component& host, RoutineHandle&) { host.StopAllRoutines(); },
      [](Component& host, RoutineHandle&) { host.Destroy(); },
      [](Component& host, RoutineHandle&) { host.node().Destroy(); },
      [](Component& host, RoutineHandle&) {
        // Switching the node back on does not revive the routine.
        host.node().SetActive(false);
        host.node().SetActive(true);
      },
  };
  for (const Deed deed : deeds) {
    steps = 0;
    Component& host = NewHost();
    RoutineHandle self;
    self = host.StartRoutine(Commit([&] { deed(host, self); }));
    RunFrames(3);
    EXPECT_EQ(steps, 1);
  }
}

TEST_F(TimeTest, NoRoutineStartsOnAnInactiveNode) {
  Component& host = NewHost();
  host.node().SetActive(false);
  EXPECT_FALSE(host.StartRoutine(NoteEachWait()).IsRunning());
  // Nothing was noted, so the body was not even entered before StartRoutine refused it.
  EXPECT_TRUE(frames.empty());
}

TEST_F(TimeTest, ALoopedTimerKeepsItsBeatUntilItsOwnerDies) {
  Component& host = NewHost();
  Timer::Every(0.25f, {&host, [this] { frames.push_back(Time::FrameCount()); }});
  host.node().SetActive(false);
  RunSeconds(0.8);
  host.node().Destroy();
  RunSeconds(1);
  // A beat of 0.25 s is 15 frames. The inactive host does not silence the timer, but its
  // destruction after 48 frames does, so 60 is missing.
  EXPECT_THAT(frames, ElementsAre(15, 30, 45));
}

TEST_F(TimeTest, ATimerMayCancelAndReplaceItself) {
  Timer timer;
  timer = Timer::Every(0, {AppOwner(), [&] {
                             // The callback cancels and overwrites the timer that is calling it.
                             // The replacement has no delay, yet it waits for a later frame and
                             // then runs once.
                             timer.Cancel();
                             timer = Timer::After(0, {AppOwner(), [this] { ++steps; }});
                           }});
  RunFrames();
  EXPECT_EQ(steps, 0);
  RunFrames(3);
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(timer.IsRunning());
}

TEST_F(TimeTest, AStallIsClampedAndTheScaleStopsGameTimeOnly) {
  app->Frame(5);
  EXPECT_FLOAT_EQ(Time::Now(), Time::kMaxDelta);
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(Time::Now(), Time::kMaxDelta);
  // Real time counts the full 5 s of the stall and the second at scale 0, though game time stood
  // still after one clamped step.
  EXPECT_NEAR(Time::RealNow(), 6, 1e-6);
  EXPECT_EQ(Time::UnixSeconds(), 1'800'000'006);
}

}  // namespace
}  // namespace kalvora
