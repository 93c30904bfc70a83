// Loads records that ship as JSON resources, by folder and name.
#pragma once

#include "core/asset_utils.hpp"

namespace kalvora::W::U_Assets {

using AssetUtils::CleanPath;
using AssetUtils::GetSettingsAsset;

// Nothing if either text is empty or there is no such T.
template <class T>
std::optional<T> GetResource(std::string_view folder, std::string_view name) {
  if (folder.empty() || name.empty()) return std::nullopt;
  return AssetUtils::Load<T>(CleanPath(folder).append(name));
}

}  // namespace kalvora::W::U_Assets
