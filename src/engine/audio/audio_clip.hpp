// A sound among the resources. The device loads it when it is first played.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalvora {

struct AudioClip {
  // `name` has no ending: "Audios/merge".
  static std::optional<AudioClip> Find(std::string_view name);

  std::string name;
  std::string file;  // Empty for no clip, which plays as silence.
};

// In a template a clip is written as its name.
bool ParseAttribute(std::string_view text, AudioClip& clip);

}  // namespace kalvora
