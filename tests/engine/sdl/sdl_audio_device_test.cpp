/*
 * Plays looping and one-shot clips, sound and broken ones alike, under two settings of
 * SDL_AUDIODRIVER, and expects stderr to stay empty.
 */
#include "engine/sdl/sdl_audio_device.hpp"

#include <cstdlib>

#include "support/engine_test.hpp"

namespace kalvora {
namespace {

using SdlAudioDeviceTest = EngineTest;

TEST_F(SdlAudioDeviceTest, NeitherAMissingDeviceNorABrokenClipDisturbsTheTerminal) {
  WriteResource("broken.wav", "RIFF");
  for (const char* driver : {"none", "dummy"}) {
    // SDL reads this variable when its audio starts, so it has to be set before the device is
    // constructed.
    setenv("SDL_AUDIODRIVER", driver, 1);
    testing::internal::CaptureStderr();
    {
      // The inner block destroys the device before the capture ends, so output from its shutdown
      // would count too.
      SdlAudioDevice speaker;
      for (const char* name : {"Audios/music", "broken", "Audios/merge"}) {
        speaker.PlayLoop(AudioClip::Find(name).value());
        speaker.PlayOnce(AudioClip::Find(name).value());
      }
      speaker.SetPaused(true);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << driver;
  }
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace kalvora
