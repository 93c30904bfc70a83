#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_device.hpp"

namespace kalvora {

// Plays nothing, and keeps the names of the clips that it was asked for.
class RecordingAudioDevice final : public AudioDevice {
 public:
  std::string loop;  // Empty while none plays.
  int loopStarts = 0;
  std::vector<std::string> oneShots;
  bool paused = false;

  void PlayLoop(const AudioClip& clip) override {
    loop = clip.name;
    ++loopStarts;
  }
  void StopLoop() override { loop.clear(); }
  void PlayOnce(const AudioClip& clip) override { oneShots.push_back(clip.name); }
  void SetPaused(bool isPaused) override { paused = isPaused; }
};

}  // namespace kalvora
