/*
 * Resolves a clip name to its .wav file among the resources, without reading the sound.
 */
#include "engine/audio/audio_clip.hpp"

#include "engine/resources/resources.hpp"

namespace kalvora {

std::optional<AudioClip> AudioClip::Find(std::string_view name) {
  const auto file = Resources::Locate(std::string(name) + ".wav");
  if (!file) return std::nullopt;
  return AudioClip{std::string(name), file->string()};
}

bool ParseAttribute(std::string_view text, AudioClip& clip) {
  auto found = AudioClip::Find(text);
  // On a failed lookup the caller's clip keeps its old value.
  if (found) clip = std::move(*found);
  return found.has_value();
}

}  // namespace kalvora
