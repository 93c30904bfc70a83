// What plays the App's sound: one looping clip, and one-shots over it.
#pragma once

#include "engine/audio/audio_clip.hpp"

namespace kalvora {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Replaces the loop that was playing.
  virtual void PlayLoop(const AudioClip& clip) = 0;
  virtual void StopLoop() = 0;
  virtual void PlayOnce(const AudioClip& clip) = 0;

  // Pausing silences the loop, also one that starts later, and ends the one-shots.
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace kalvora
