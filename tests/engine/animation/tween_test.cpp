/*
 * Checks easing curves, single tweens and sequences by running frames and reading the values
 * written to a node. A tween begins to act once frames run and takes its start value when its turn
 * comes. Completion callbacks append to `notes`, which shows the order and number of endings.
 * Kills, destroyed targets and callbacks that start new tweens get tests of their own.
 */
#include "engine/animation/tween.hpp"

#include "engine/base/enum_names.hpp"
#include "engine/base/random.hpp"
#include "engine/time/time.hpp"
#include "support/engine_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  // The callback belongs to the application's owner instead of `node`, so a note left out is due
  // to the tween and not to a lost receiver. The text is captured by value, as it is used long
  // after this call.
  Action Note(std::string text) {
    return {AppOwner(), [this, text] { notes.push_back(text); }};
  }
  // Linear easing makes values in the middle of a run easy to predict; without SetEase the tween
  // would ease out.
  Tween SlideTo(float goal, float seconds) {
    return Tween::AnchoredX(node, goal, seconds).SetEase(Ease::Linear);
  }

  Node& node = Node::Create("node");
  // Refers to the node's own field, so it shows what a tween has just written.
  float& x = node.transform().anchoredPosition.x;
  std::vector<std::string> notes;
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
  for (const char* name : EnumNames(Ease{})) {
    const Ease ease = ParseEnum<Ease>(name).value();
    for (float step = 0; step < 1000; ++step) {
      // Steps of a thousandth that differ by less than 0.02 allow a slope of up to 20 but no jump.
      ASSERT_NEAR(Eased(ease, step / 1000), Eased(ease, (step + 1) / 1000), 0.02) << name << step;
    }
  }
  // OutBack shoots past the goal before it settles, and OutBounce first touches the goal at 4/11
  // of its time.
  EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1.09f);
  EXPECT_NEAR(Eased(Ease::OutBounce, 4.0f / 11), 1, 1e-4);
}

TEST_F(TweenTest, EasesOutFromTheValueItFindsAtItsTurn) {
  const Tween tween = Sequence::For(&node)
                          .AppendInterval(0.5f)
                          .Append(Tween::AnchoredX(node, 110, 1))
                          .OnComplete(Note("done"));
  RunSeconds(0.25);
  // Set during the interval, so the tween has to start from 10. Halfway through, easing out has
  // covered three quarters: 10 + 0.75 * 100 = 85.
  x = 10;
  RunSeconds(0.75);
  EXPECT_NEAR(x, 85, 0.01);
  // The sequence takes 90 frames, of which 60 have run.
  RunFrames(29);
  EXPECT_TRUE(tween.IsRunning());
  RunFrames();
  EXPECT_EQ(x, 110);
  EXPECT_FALSE(tween.IsRunning());
  RunSeconds(1);
  EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, ReachesAWorldPositionBelowAScaledParentOnGameTime) {
  node.transform().localScale = {2, 2};
  Node& child = Node::Create("child", &node);
  // The parent doubles lengths, so the world position (8, 4) is (4, 2) inside it. At double speed
  // one second of game time passes in half a second.
  Tween::Position(child, {8, 4}, 1);
  Time::SetScale(2);
  RunSeconds(0.5);
  EXPECT_EQ(child.transform().anchoredPosition, (Vec2{4, 2}));
}

TEST_F(TweenTest, LoopsStartOver) {
  SlideTo(100, 1).SetLoops(2).OnComplete(Note("restart"));
  RunSeconds(1.25);
  // The second lap starts from 0 again, and a quarter of it gives 25.
  EXPECT_NEAR(x, 25, 0.01);
  RunSeconds(0.75);
  EXPECT_EQ(x, 100);
  EXPECT_THAT(notes, ElementsAre("restart"));
}

TEST_F(TweenTest, AnEndlessLoopOfNoLengthEnds) {
  // Laps without length could repeat forever within one frame; instead the goal is set and the
  // tween ends.
  const Tween tween = SlideTo(5, 0).SetLoops(Tween::kForever);
  RunFrames();
  EXPECT_EQ(x, 5);
  EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TweenTest, ASequencePlaysItsStepsInTurnOnEveryLap) {
  // Join runs beside the slide, so the first step lasts the longer two seconds and a lap takes
  // four. After 1.5 seconds the slide has ended and the scale is 1 + 0.75 * 2. The second lap
  // expects the same values, so the scale has to return to its start. A step's callback runs on
  // every lap, the sequence's own only at the very end.
  Sequence::For(&node)
      .Append(SlideTo(20, 1).OnComplete(Note("out")))
      .Join(Tween::Scale(node, 3, 2).SetEase(Ease::Linear))
      .Append(SlideTo(0, 1))
      .AppendInterval(1)
      .SetLoops(2)
      .OnComplete(Note("done"));
  for (int lap = 0; lap < 2; ++lap) {
    RunSeconds(1.5);
    EXPECT_EQ(x, 20);
    EXPECT_NEAR(node.transform().localScale.y, 2.5, 0.01);
    RunSeconds(1);
    EXPECT_NEAR(x, 10, 0.01);
    RunSeconds(1.5);
  }
  EXPECT_THAT(notes, ElementsAre("out", "out", "done"));
}

TEST_F(TweenTest, KillingLeavesTheValueAndSparesOtherTargets) {
  Node& other = Node::Create("other");
  SlideTo(100, 1).OnComplete(Note("killed"));
  // The sequence belongs to `other`, though one step moves `node`. Killing the tweens of `node`
  // stops that step, while the sequence runs on and completes.
  Sequence::For(&other)
      .AppendInterval(1)
      .Append(Tween::AnchoredY(node, 9, 1))
      .OnComplete(Note("on"));
  Tween byHandle = Tween::Scale(other, 2, 1).OnComplete(Note("killed"));
  RunSeconds(0.5);
  Tween::KillAll(&node);
  byHandle.Kill();
  // An empty handle may be killed as well.
  Tween().Kill();
  RunSeconds(2);
  EXPECT_NEAR(x, 50, 0.01);
  EXPECT_EQ(node.transform().anchoredPosition.y, 0);
  EXPECT_THAT(notes, ElementsAre("on"));
}

TEST_F(TweenTest, CallbacksMayKillDestroyAndStartMore) {
  Node& doomed = Node::Create("doomed");
  // The setter destroys the target of the tween that is calling it; neither this tween nor the
  // other one on that node may complete.
  Tween::Value(
      &doomed, 0.0f, [&](float) { doomed.Destroy(); }, 1, 0)
      .OnComplete(Note("dead"));
  Tween::Scale(doomed, 2, 0.1f).OnComplete(Note("dead"));

  // Run from a step of the sequence, this kills that very sequence and adds many tweens while the
  // running ones are being worked through. The step after it must not start.
  const auto startOver = [this] {
    Tween::KillAll(&node);
    for (int i = 0; i < 100; ++i) SlideTo(7, 0.1f);
  };
  Sequence::For(&node)
      .Append(SlideTo(1, 0).OnComplete({&node, startOver}))
      .Append(SlideTo(2, 0).OnComplete(Note("killed")))
      .SetLoops(Tween::kForever);
  RunSeconds(1);
  EXPECT_EQ(x, 7);
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, AShakeSwingsBothWaysFadesAndLeavesTheGamesDrawsAlone) {
  float& rotation = node.transform().localRotation = 30;
  // A copy of the random state: if the shake took a number from the shared source, the next values
  // of the two would differ at the end.
  RandomSource untouched = Random();
  Tween::ShakeRotation(node, {.strength = 5, .vibrato = 20, .randomness = 60}, 1);
  std::vector<float> swings;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames();
    swings.push_back(rotation - 30);
  }
  const auto [least, most] = std::ranges::minmax(swings);
  // The swing must reach between 2 and 5 degrees to either side.
  EXPECT_NEAR(least, -3.5, 1.5);
  EXPECT_NEAR(most, 3.5, 1.5);
  EXPECT_THAT(std::vector(swings.end() - 10, swings.end()),
              testing::Each(testing::FloatNear(0, 1.5)));
  // The end restores the starting angle exactly, not just nearly.
  EXPECT_EQ(rotation, 30);
  EXPECT_EQ(Random().Value(), untouched.Value());
}

}  // namespace
}  // namespace kalvora
