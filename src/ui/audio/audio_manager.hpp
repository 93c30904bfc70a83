// The game's music and sound effects, and the player's sound switch. It is made on first use from
// the resource "AudioManager", which names the clips, and survives scene loads.
#pragma once

#include <vector>

#include "engine/audio/audio_source.hpp"

namespace kalvora {

class AudioManager : public Component {
 public:
  static AudioManager& Instance();

  // The stored sound switch, on by default. Setting it does not touch the listener.
  static bool AudioListeneropen();
  static void SetAudioListeneropen(bool open);

  // When a game starts: starts the music, the first time, and applies the switch.
  void Init();
  // Forgets the audio source, after which nothing more is played.
  void Destroy() { audioSource = nullptr; }

  // Switch all sound off and on.
  void StopMusic();
  void StartMusic();

  void PlayLaunchSound();
  void PlayCompoundSound();
  void PlayPopUpSound();
  void PlayGatherSound();
  // A note that rises with the count, from a combo of 2 on.
  void PlayComboSound(int times);

 private:
  void Bind(Binder& binder) override;

  void PlayBGM();
  void PlayOnce(const AudioClip& clip);

  AudioClip m_popUp;
  AudioClip m_BGM;
  AudioClip m_compound;
  AudioClip m_Gather;
  AudioClip m_launch;
  std::vector<AudioClip> combo;
  Ref<AudioSource> audioSource;
  bool play = false;  // The music has been started.
};

}  // namespace kalvora
