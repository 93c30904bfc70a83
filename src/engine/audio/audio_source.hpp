// Plays clips: one in a loop, and any number of one-shots over it. The App has one loop at a time;
// it ends when another starts or when its source is disabled.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class AudioSource : public Component {
 public:
  // A source that is not running plays nothing.
  void PlayLoop(const AudioClip& clip);
  void StopLoop();
  void PlayOneShot(const AudioClip& clip);

 private:
  void OnDisable() override { StopLoop(); }
};

}  // namespace kalvora
