/*
 * Sends a source's clips to the App's audio device and remembers which source started the current
 * loop.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/app/app.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/audio/audio_listener.hpp"

namespace kalvora {
namespace {

struct Loop {
  const AudioSource* source = nullptr;  // Only compared, and cleared when it stops running.
};

AudioDevice* Output() { return AppState<Platform>().audio; }

}  // namespace

void AudioSource::PlayLoop(const AudioClip& clip) {
  if (!Output() || !IsRunning() || clip.file.empty()) return;
  AppState<Loop>().source = this;
  Output()->PlayLoop(clip);
}

void AudioSource::StopLoop() {
  // A source whose loop was replaced by another's must not end that one when it is disabled. A
  // match also implies a device, since PlayLoop records a source only after finding one.
  if (AppState<Loop>().source != this) return;
  AppState<Loop>().source = nullptr;
  Output()->StopLoop();
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
  if (!Output() || !IsRunning() || clip.file.empty() || AudioListener::IsPaused()) return;
  Output()->PlayOnce(clip);
}

}  // namespace kalvora
