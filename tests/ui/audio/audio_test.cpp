/*
 * These tests drive the sound and vibration managers in an empty scene and judge them by what
 * reaches the recording audio device and the simulated rumble motor. Both devices belong to the
 * fixture and outlive a relaunch, so their counts and clip lists run on across it unless a test
 * resets them.
 */
#include "engine/scene/scene.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/templates/template.hpp"
#include "support/engine_test.hpp"
#include "ui/audio/audio_manager.hpp"
#include "ui/audio/vibration_controller.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;

class SoundAndHapticsTest : public EngineTest {
 protected:
  SoundAndHapticsTest() { RegisterComponents<AudioManager, VibrationController>(); }

  void Relaunch() {
    // The new App needs the components registered again before a manager is used.
    Restart();
    RegisterComponents<AudioManager, VibrationController>();
  }

  int PulsesOf(const std::function<void()>& action) {
    // Counts from zero over the second after the action, long enough for the patterns used here to
    // finish.
    device.rumbleCount = 0;
    action();
    RunSeconds(1);
    return device.rumbleCount;
  }
};

TEST_F(SoundAndHapticsTest, TheMusicStartsOnceAndPlaysOnAcrossScenes) {
  AudioManager::Instance().Init();
  Scene::Load("Empty");
  RunFrames();
  // A repeated Init must leave the running loop alone, which is why only one start is counted.
  AudioManager::Instance().Init();
  EXPECT_EQ(audio.loop, "Audios/music");
  EXPECT_EQ(audio.loopStarts, 1);
  EXPECT_FALSE(audio.paused);

  AudioManager::Instance().node().Destroy();
  EXPECT_EQ(audio.loop, "");
}

TEST_F(SoundAndHapticsTest, TheSoundSwitchSilencesEverythingAndIsRemembered) {
  AudioManager::Instance().StopMusic();
  AudioManager::Instance().PlayLaunchSound();
  EXPECT_TRUE(audio.paused);

  Relaunch();
  // Cleared by hand because the device kept its state; the pause seen below must then come from
  // the relaunched manager.
  audio.paused = false;
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Prefs::GetInt("AudioListeneropen", -1), 0);
  AudioManager::Instance().Init();
  AudioManager::Instance().PlayGatherSound();
  EXPECT_TRUE(audio.paused);

  AudioManager::Instance().StartMusic();
  AudioManager::Instance().PlayCompoundSound();
  EXPECT_FALSE(audio.paused);
  EXPECT_EQ(audio.loop, "Audios/music");
  EXPECT_TRUE(AudioManager::AudioListeneropen());
  // The launch and gather sounds asked for while the switch was off left no clip behind.
  EXPECT_THAT(audio.oneShots, ElementsAre("Audios/merge"));
}

TEST_F(SoundAndHapticsTest, ComboNotesRiseToTheLastAndStayThere) {
  // Five calls give four clips: 1 is no combo and stays silent, while 9 and 500 both play the last
  // note.
  for (const int times : {1, 2, 3, 9, 500}) AudioManager::Instance().PlayComboSound(times);
  EXPECT_THAT(audio.oneShots,
              ElementsAre("Audios/combo2", "Audios/combo3", "Audios/combo9", "Audios/combo9"));
}

TEST_F(SoundAndHapticsTest, VibrationNeedsItsSwitchAndADeviceThatCan) {
  const auto play = [] { VibrationController::Instance().playVibration(HapticPattern::Success); };
  EXPECT_EQ(PulsesOf(play), 2);
  // Switching on what is already on does nothing: no pulse and no stored preference.
  EXPECT_EQ(PulsesOf([] { VibrationController::toggleVibrations(true); }), 0);
  EXPECT_FALSE(Prefs::HasKey("VibrationsEnabled"));

  EXPECT_EQ(PulsesOf([] { VibrationController::toggleVibrations(false); }), 0);
  EXPECT_EQ(PulsesOf(play), 0);
  // A real change to on answers with a pulse pattern of its own, unlike the change to off.
  EXPECT_EQ(PulsesOf([] { VibrationController::toggleVibrations(true); }), 2);

  // Set before the relaunch, so that the new App starts on a device that cannot rumble.
  device.canRumble = false;
  Relaunch();
  EXPECT_EQ(PulsesOf(play), 0);
  EXPECT_FALSE(VibrationController::supportsVibrations());
}

TEST_F(SoundAndHapticsTest, ANewPatternCutsTheLastOneShort) {
  EXPECT_EQ(PulsesOf([] { Haptics::Play(HapticPattern::Failure); }), 3);
  // Failure starts its first pulse at once, and None adds no pulse but stops the other two.
  EXPECT_EQ(PulsesOf([] {
              Haptics::Play(HapticPattern::Failure);
              Haptics::Play(HapticPattern::None);
            }),
            1);
}

}  // namespace
}  // namespace kalvora
