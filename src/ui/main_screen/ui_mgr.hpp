// The scene's two managers without duties of their own. UIMgr carries the constants that views
// share.
#pragma once

#include <string_view>

#include "core/singleton.hpp"

namespace kalvora {

class UIMgr final : public SceneSingleton<UIMgr> {
 public:
  static constexpr std::string_view hexColorBlue = "00DAFF";
  static constexpr std::string_view hexColorGreen = "65c101";
  static constexpr std::string_view hexColorYellow = "ffb400";
  static constexpr float maskAlpha = 0.705f;
  static constexpr float maskAlphaDuration = 0.3f;  // Seconds.
  static constexpr float notceTime = 3.0f;          // Seconds.
};

class ModuleMgr final : public SceneSingleton<ModuleMgr> {};

}  // namespace kalvora
