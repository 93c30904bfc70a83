// Loads settings assets: records that ship as JSON resources.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/json_helper.hpp"
#include "engine/resources/resources.hpp"

namespace kalvora::AssetUtils {

// The folder with "/" as its separator and at its end.
std::string CleanPath(std::string_view path);

// The resource name of a file in a folder: what follows the folder's last "Resources".
std::string ResourceName(std::string_view resourcesPath, std::string_view fileName);

// Nothing if the resource is missing or is not a T.
template <class T>
std::optional<T> Load(std::string_view name) {
  const auto text = Resources::Read(std::string(name) + ".json");
  return text ? JsonHelper::ToObj<T>(*text) : std::nullopt;
}

// Looks for the asset by its bare name, then in the folder. The two flags concern an editor's asset
// database, which the running game does not have.
template <class T>
std::optional<T> GetSettingsAsset(std::string_view fileName, std::string_view resourcesPath,
                                  bool /*save*/ = false, bool /*refresh*/ = false) {
  if (fileName.empty() || resourcesPath.empty()) return std::nullopt;
  auto asset = Load<T>(fileName);
  return asset ? asset : Load<T>(ResourceName(resourcesPath, fileName));
}

}  // namespace kalvora::AssetUtils
