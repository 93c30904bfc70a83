// Loads resources by folder and name.
#pragma once

#include <type_traits>

#include "core/asset_utils.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/templates/template.hpp"

namespace kalvora::W::U_Assets {

using AssetUtils::CleanPath;
using AssetUtils::GetSettingsAsset;

// A Sprite or a Template, which the App owns, comes as a pointer; an AudioClip or a JSON record as
// an optional. Nothing if either text is empty or there is no such T.
template <class T>
auto GetResource(std::string_view folder, std::string_view name) {
  const auto load = [](std::string_view path) {
    if constexpr (std::is_same_v<T, Sprite>) {
      return LoadSprite(path);
    } else if constexpr (std::is_same_v<T, Template>) {
      return LoadTemplate(path);
    } else if constexpr (std::is_same_v<T, AudioClip>) {
      return AudioClip::Find(path);
    } else {
      return AssetUtils::Load<T>(path);
    }
  };
  using Result = decltype(load(name));
  return folder.empty() || name.empty() ? Result{} : load(CleanPath(folder).append(name));
}

}  // namespace kalvora::W::U_Assets
