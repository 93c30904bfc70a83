// Paths, and what is found under them.
#include "core/util/u_files.hpp"

#include <algorithm>
#include <filesystem>

#include "core/util/u_debug.hpp"
#include "engine/app/application.hpp"
#include "engine/base/strings.hpp"

namespace kalvora::W::U_Files {
namespace {

namespace fs = std::filesystem;

enum class Kind { File, Folder };

Paths Entries(std::string_view folder, Kind kind) {
  Paths paths;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    const bool isFolder = fs::is_directory(entry->symlink_status(error));
    if (isFolder == (kind == Kind::Folder)) paths.push_back(entry->path().generic_string());
  }
  if (error) Log::Error("Cannot list {}: {}", folder, error.message());
  std::ranges::sort(paths);
  return paths;
}

std::string AssetsPath() { return fs::absolute(Application::DataFolder()).generic_string(); }

// Those that lie higher come first.
Paths FoldersNamed(std::string_view name) {
  Paths folders = GetDirectories(AssetsPath());
  for (std::size_t next = 0; next < folders.size(); ++next) {
    for (std::string& folder : GetDirectories(folders[next])) folders.push_back(std::move(folder));
  }
  std::erase_if(folders, [name](const fs::path& folder) { return folder.filename() != name; });
  return folders;
}

}  // namespace

bool Exists(std::string_view path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool IsMetaFile(std::string_view path) { return path.ends_with(".meta"); }

bool ContainsHiddenFiles(std::string_view path) {
  return path.starts_with('.') || Contains(path, "/.");
}

std::string PathCombine(std::string_view head, std::string_view tail) {
  if (tail.empty()) return std::string(head);
  if (head.ends_with('/')) head.remove_suffix(1);
  if (tail.starts_with('/')) tail.remove_prefix(1);
  return fmt::format("{}/{}", head, tail);
}

std::string PathCombine(const Paths& paths) {
  if (paths.size() < 2) {
    Log::Error("Argument must contain at least 2 strings to combine.");
    return "";
  }
  std::string combined = paths.front();
  for (std::size_t i = 1; i < paths.size(); ++i) combined = PathCombine(combined, paths[i]);
  return combined;
}

std::string ProjectPathWithSlash() { return PathCombine(U_Debug::GetProjectPath(), "/"); }

std::string GetPathWithProjectPath(std::string_view path) {
  return PathCombine(U_Debug::GetProjectPath(), path);
}

std::string GetPathWithAssetsPath(std::string_view path) { return PathCombine(AssetsPath(), path); }

std::string GetAbsoluteDirectoryPath(std::string_view name, bool debug) {
  const Paths folders = FoldersNamed(name);
  if (debug && folders.empty()) {
    Log::Error(
        "You searched for the [{}] folder, but no folder with that name exists in the current "
        "project.",
        name);
  }
  if (debug && folders.size() > 1) {
    Log::Warning(
        "You searched for the [{}] folder. There are {} folders with that name. Returned the "
        "folder location for the first one, but it might not be the one you're looking for. Give "
        "the folder you are looking for an unique name to avoid any issues.",
        name, folders.size());
  }
  return folders.empty() ? "ERROR" : folders.front();
}

std::string GetRelativeDirectoryPath(std::string_view name) {
  const std::string path = GetAbsoluteDirectoryPath(name);
  const std::string assets = AssetsPath();
  return path.starts_with(assets) ? PathCombine("Assets", path.substr(assets.size())) : path;
}

Paths GetDirectories(std::string_view folder) { return Entries(folder, Kind::Folder); }

Paths GetFilePathsInFolder(std::string_view folder, bool includeHidden, bool includeMeta) {
  Paths files = Entries(folder, Kind::File);
  std::erase_if(files, [&](const fs::path& file) {
    const std::string name = file.filename();
    return (!includeHidden && ContainsHiddenFiles(name)) || (!includeMeta && IsMetaFile(name));
  });
  return files;
}

void GetFilePathsRecursively(std::string_view folder, Paths& list, bool includeHidden,
                             bool includeMeta) {
  for (const std::string& subfolder : GetDirectories(folder)) {
    GetFilePathsRecursively(subfolder, list, includeHidden, includeMeta);
  }
  const Paths own = GetFilePathsInFolder(folder, includeHidden, includeMeta);
  list.insert(list.end(), own.begin(), own.end());
}

Paths GetAllFilePathsInFolder(std::string_view folder, bool includeHidden, bool includeMeta) {
  Paths files;
  std::error_code error;
  if (fs::is_directory(folder, error))
    GetFilePathsRecursively(folder, files, includeHidden, includeMeta);
  return files;
}

}  // namespace kalvora::W::U_Files
