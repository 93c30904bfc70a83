// Sound through SDL_mixer. Opening a sound device can take longer than the whole launch, so that,
// the loading of clips and all else happen on a thread of its own. Without a device it is silent.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/audio/audio_device.hpp"

namespace kalvora {

// At most one at a time, and gone before SDL is shut down.
class SdlAudioDevice final : public AudioDevice {
 public:
  void PlayLoop(const AudioClip& clip) override;
  void StopLoop() override;
  void PlayOnce(const AudioClip& clip) override;
  void SetPaused(bool paused) override;

 private:
  class Mixer;
  using Command = std::function<void(Mixer&)>;

  void Send(Command command);
  void Serve(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any arrived_;
  std::deque<Command> commands_;
  std::jthread thread_;  // Started by the first command. Last, so that it ends first.
};

}  // namespace kalvora
