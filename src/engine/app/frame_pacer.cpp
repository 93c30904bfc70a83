#include "engine/app/frame_pacer.hpp"

#include <algorithm>
#include <cmath>

namespace kalvora {

double FramePacer::BeginFrame(double now, int framesPerSecond) {
  const double period = 1.0 / framesPerSecond;
  // A little lateness is made up for, but a stall is not followed by a rush of frames.
  const bool stalled = now - nextFrameAt_ > period / 2;
  nextFrameAt_ = (stalled ? now : nextFrameAt_) + period;

  const double seconds = std::max(std::round((now - gameTime_) / period), 1.0) * period;
  gameTime_ += seconds;
  return seconds;
}

}  // namespace kalvora
