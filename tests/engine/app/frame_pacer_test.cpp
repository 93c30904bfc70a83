/*
 * Checks how frame lengths are derived from waking times: small delays are smoothed away, yet the
 * total follows real time. The pacer is fed invented times, so no test has to wait.
 */
#include "engine/app/frame_pacer.hpp"

#include <gtest/gtest.h>

#include "engine/base/random.hpp"

namespace kalvora {
namespace {

constexpr double kPeriod = 1.0 / 60;

TEST(FramePacerTest, LateWakingNeitherShowsInTheFramesNorSlowsThem) {
  FramePacer pacer(100);
  RandomSource random(1);
  for (int frame = 0; frame < 600; ++frame) {
    // Wakes up to 4 ms late. The delays must not add up: 600 frames of 1/60 second from 100 end at
    // 110.
    ASSERT_EQ(pacer.BeginFrame(pacer.NextFrameAt() + random.Range(0.0f, 0.004f), 60), kPeriod);
  }
  EXPECT_NEAR(pacer.NextFrameAt(), 110, 1e-6);
}

TEST(FramePacerTest, OnASlowerDisplayTheFramesStillAddUpToRealTime) {
  FramePacer pacer(0);
  double total = 0;
  // 590 frames at 59 per second are ten seconds, though the pacer aims at 60.
  for (int frame = 1; frame <= 590; ++frame) total += pacer.BeginFrame(frame / 59.0, 60);
  EXPECT_NEAR(total, 10, kPeriod);
}

TEST(FramePacerTest, AStallIsOneLongFrameWithoutARushAfterIt) {
  FramePacer pacer(0);
  pacer.BeginFrame(0, 60);
  EXPECT_NEAR(pacer.BeginFrame(5, 60), 5, 2 * kPeriod);
  // The next frame is due one period after the stall, with no missed frames to catch up on.
  EXPECT_DOUBLE_EQ(pacer.NextFrameAt(), 5 + kPeriod);
}

}  // namespace
}  // namespace kalvora
