/*
 * Plays one looping track and short clips through a single audio source, and keeps the sound
 * switch in Prefs as 1 or 0. The switch acts by pausing the listener, so clips are still handed to
 * the source while sound is off. StopMusic and StartMusic change the listener and the stored value
 * together.
 */
#include "ui/audio/audio_manager.hpp"

#include "engine/audio/audio_listener.hpp"
#include "engine/base/log.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/templates/binder.hpp"
#include "ui/audio/resource_singleton.hpp"

namespace kalvora {
namespace {

constexpr char AudioListeneropenStr[] = "AudioListeneropen";
constexpr int kSmallestCombo = 2;

// Reads the switch back from Prefs, so it has to follow the write to log the new state.
void LogSwitch(std::string_view prefix) {
  Log::Info("{}AudioListeneropen:{}", prefix, AudioManager::AudioListeneropen() ? "True" : "False");
}

}  // namespace

AudioManager& AudioManager::Instance() { return ResourceSingleton<AudioManager>("AudioManager"); }

bool AudioManager::AudioListeneropen() { return Prefs::GetInt(AudioListeneropenStr, 1) == 1; }

void AudioManager::SetAudioListeneropen(bool open) {
  Prefs::SetInt(AudioListeneropenStr, open ? 1 : 0);
}

void AudioManager::Init() {
  // Before the music, of which a player who wants silence must not hear the first moment.
  AudioListener::SetPaused(!AudioListeneropen());
  PlayBGM();
  LogSwitch("Init");
}

void AudioManager::StopMusic() {
  AudioListener::SetPaused(true);
  SetAudioListeneropen(false);
  LogSwitch("StopMusic ");
}

void AudioManager::StartMusic() {
  AudioListener::SetPaused(false);
  SetAudioListeneropen(true);
  LogSwitch("StartMusic ");
}

void AudioManager::PlayLaunchSound() { PlayOnce(m_launch); }
void AudioManager::PlayCompoundSound() { PlayOnce(m_compound); }
void AudioManager::PlayPopUpSound() { PlayOnce(m_popUp); }
void AudioManager::PlayGatherSound() { PlayOnce(m_Gather); }

void AudioManager::PlayComboSound(int times) {
  if (times < kSmallestCombo || combo.empty()) return;
  // With four clips, counts 2 to 5 play combo[0] to combo[3], and 9 still plays combo[3]. The
  // guard above keeps size() - 1 from wrapping round on an empty list.
  PlayOnce(combo[std::min<std::size_t>(times - kSmallestCombo, combo.size() - 1)]);
}

void AudioManager::Bind(Binder& binder) {
  binder.Read("m_popUp", m_popUp);
  binder.Read("m_BGM", m_BGM);
  binder.Read("m_compound", m_compound);
  binder.Read("m_Gather", m_Gather);
  binder.Read("m_launch", m_launch);
  binder.Read("combo", combo);
  binder.Link("audioSource", audioSource);
}

void AudioManager::PlayBGM() {
  // Without a source the exchange is not reached, so play stays false and a later call can still
  // start the track.
  if (audioSource && !std::exchange(play, true)) audioSource->PlayLoop(m_BGM);
}

void AudioManager::PlayOnce(const AudioClip& clip) {
  if (audioSource) audioSource->PlayOneShot(clip);
}

}  // namespace kalvora
