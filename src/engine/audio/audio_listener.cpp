/*
 * Keeps the App's pause switch and passes it on to the audio device.
 */
#include "engine/audio/audio_listener.hpp"

#include "engine/app/app.hpp"
#include "engine/audio/audio_device.hpp"

namespace kalvora::AudioListener {
namespace {

struct State {
  bool paused = false;
};

}  // namespace

bool IsPaused() { return AppState<State>().paused; }

void SetPaused(bool paused) {
  // Kept even without a device, so that IsPaused still answers.
  AppState<State>().paused = paused;
  if (AudioDevice* device = AppState<Platform>().audio) device->SetPaused(paused);
}

}  // namespace kalvora::AudioListener
