/*
 * Finds, reads and lists files across the mounted folders, which live in the App's state. Locate
 * takes the first match, so a file in a later mount hides one of the same name in an earlier
 * mount. Read goes through Locate, and both Locate and List check the name before they touch the
 * disk.
 */
#include "engine/resources/resources.hpp"

#include <fstream>
#include <set>

#include "engine/base/app_state.hpp"
#include "engine/base/strings.hpp"

namespace kalvora {
namespace {

namespace fs = std::filesystem;

struct Mounts {
  std::vector<fs::path> folders;  // In the order of the search.
};

// A leading "/" must be refused because joining paths drops the left side: folder / "/a" is just
// "/a". An empty name is refused too, so List("") returns nothing.
bool StaysInside(std::string_view name) {
  return !name.empty() && !name.starts_with('/') && !Contains(name, "..") &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace

fs::path Resources::DefaultFolder() {
  std::error_code error;
  const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
  const fs::path beside = programFolder / "resources";
  // A program in /usr/bin without a resources folder beside it gets /usr/share/kalvora.
  return fs::is_directory(beside, error) ? beside : programFolder.parent_path() / "share/kalvora";
}

void Resources::Mount(fs::path folder) {
  auto& folders = AppState<Mounts>().folders;
  folders.insert(folders.begin(), std::move(folder));
}

std::optional<fs::path> Resources::Locate(std::string_view name) {
  if (!StaysInside(name)) return std::nullopt;
  for (const fs::path& folder : AppState<Mounts>().folders) {
    std::error_code error;
    if (fs::is_regular_file(folder / name, error)) return folder / name;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::Read(std::string_view name) {
  const auto path = Locate(name);
  return path ? ReadFile(*path) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder) {
  if (!StaysInside(folder)) return {};
  // The set sorts the names and merges a file that several mounts supply.
  std::set<std::string> names;
  for (const fs::path& mount : AppState<Mounts>().folders) {
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(mount / folder, error)) {
      // Relative to the mount and not to the folder, so the names can be given to Read.
      if (entry.is_regular_file(error)) names.insert(entry.path().lexically_relative(mount));
    }
  }
  return {names.begin(), names.end()};
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string content(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // Fails if the file has become shorter than the size taken above.
  if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return content;
}

}  // namespace kalvora
