// Keeps frames at a steady rate. It says when the next frame is due, and how long the game is to
// take a frame for: a whole number of periods, nearly always one, since a frame a hair too short
// would get no physics step and the next one two. All times are seconds on one steady clock.
#pragma once

namespace kalvora {

class FramePacer {
 public:
  explicit FramePacer(double now) : nextFrameAt_(now), gameTime_(now) {}

  // Answers the frame's length. The lengths add up to the time that really passed.
  double BeginFrame(double now, int framesPerSecond);
  double NextFrameAt() const { return nextFrameAt_; }

 private:
  double nextFrameAt_;
  double gameTime_;  // How far the lengths answered so far reach.
};

}  // namespace kalvora
