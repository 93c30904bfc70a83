/*
 * Turns a folder path into the prefix of a resource name.
 */
#include "core/asset_utils.hpp"

#include "engine/base/strings.hpp"

namespace kalvora::AssetUtils {

std::string CleanPath(std::string_view path) {
  std::string ended(path);
  if (!ended.ends_with('\\')) ended += '\\';
  // Doubled backslashes are merged first, or each would become "//".
  return ReplaceAll(ReplaceAll(ended, "\\\\", "\\"), "\\", "/");
}

std::string ResourceName(std::string_view resourcesPath, std::string_view fileName) {
  constexpr std::string_view kRoot = "Resources";
  std::string folder = CleanPath(resourcesPath);
  if (const auto root = folder.rfind(kRoot); root != std::string::npos) {
    // The added 1 takes the separator too: `a\Resources\UI` leaves `UI/`.
    folder.erase(0, root + kRoot.size() + 1);
  }
  return folder.append(fileName);
}

}  // namespace kalvora::AssetUtils
