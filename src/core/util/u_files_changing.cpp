// Copying and deleting.
#include <filesystem>
#include <fstream>
#include <optional>

#include "core/util/u_files.hpp"
#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/resources/resources.hpp"

namespace kalvora::W::U_Files {
namespace {

namespace fs = std::filesystem;

bool Succeeded(std::error_code error, std::string_view verb, const fs::path& path) {
  if (error) Log::Error("Cannot {} {}: {}", verb, path.native(), error.message());
  return !error;
}

// Of the link itself, if it is one.
fs::file_type TypeOf(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type();
}

bool MakeFolder(const fs::path& folder) {
  std::error_code error;
  if (!folder.empty()) fs::create_directories(folder, error);
  return Succeeded(error, "make", folder);
}

// A file that is not there counts as deleted.
bool DeleteFile(const fs::path& file) {
  std::error_code error;
  if (TypeOf(file) == fs::file_type::directory) {
    error = std::make_error_code(std::errc::is_a_directory);
  } else {
    fs::remove(file, error);
  }
  return Succeeded(error, "delete", file);
}

bool DeleteWithSideFile(const fs::path& file) {
  return DeleteFile(file) && DeleteFile(file.native() + ".meta");
}

// The path in a form that is safe to delete. An ending "/" or "/." is dropped, as it would lead
// through a link. The system would read a path only up to a null character.
std::optional<fs::path> DeletableFolder(std::string_view path) {
  if (!path.empty() && path.find('\0') == std::string_view::npos) {
    std::error_code error;
    fs::path folder = fs::absolute(path, error);
    while (folder.has_relative_path() && (!folder.has_filename() || folder.filename() == ".")) {
      folder = folder.parent_path();
    }
    if (TypeOf(folder) == fs::file_type::directory) folder = fs::canonical(folder, error);
    if (!error && folder.has_relative_path()) return folder;
  }
  Log::Error("Refusing to delete the folder \"{}\"", path);
  return std::nullopt;
}

}  // namespace

bool CopyFile(std::string_view source, std::string_view target) {
  if (!MakeFolder(fs::path(target).parent_path())) return false;
  std::error_code error;
  fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
  return Succeeded(error, "copy", source);
}

bool CopyTemplateFile(std::string_view source, std::string_view target, std::string_view srcName,
                      std::string_view dstName) {
  const auto text = ReadFile(source);
  if (!text) {
    Log::Error("Cannot read {}", source);
    return false;
  }
  if (!MakeFolder(fs::path(target).parent_path())) return false;
  std::ofstream file(fs::path(target), std::ios::binary);
  file << ReplaceAll(*text, srcName, dstName);
  file.close();
  if (!file) Log::Error("Cannot write {}", target);
  return file.good();
}

void RemoveFileAttributes(std::string_view folder, bool recursive) {
  const Paths files = recursive ? GetAllFilePathsInFolder(folder, true, true)
                                : GetFilePathsInFolder(folder, true, true);
  for (const std::string& file : files) {
    if (TypeOf(file) == fs::file_type::symlink) continue;
    std::error_code error;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                    error);
    Succeeded(error, "unlock", file);
  }
}

bool DeleteDirectory(std::string_view path, bool recursive, bool force) {
  const auto folder = DeletableFolder(path);
  if (!folder) return false;
  const fs::file_type type = TypeOf(*folder);
  if (type == fs::file_type::symlink) return DeleteFile(*folder);
  if (type != fs::file_type::directory) {
    return Succeeded(std::make_error_code(std::errc::not_a_directory), "delete", *folder);
  }
  if (force) RemoveFileAttributes(folder->native(), recursive);
  std::error_code error;
  if (recursive) {
    fs::remove_all(*folder, error);
  } else {
    fs::remove(*folder, error);
  }
  return Succeeded(error, "delete", *folder);
}

bool RemakeDirectory(std::string_view path) {
  const auto folder = DeletableFolder(path);
  if (!folder) return false;
  const bool isThere = TypeOf(*folder) != fs::file_type::not_found;
  if (isThere && !DeleteDirectory(folder->native(), true, true)) return false;
  return MakeFolder(*folder);
}

bool DeleteFileThenDeleteFolderIfEmpty(std::string_view path) {
  const fs::path file(path);
  if (!file.has_filename())
    return Succeeded(std::make_error_code(std::errc::invalid_argument), "delete", file);
  if (!DeleteWithSideFile(file)) return false;
  // A bare name names no folder, so the working folder stays.
  if (!file.has_parent_path()) return true;
  const auto folder = DeletableFolder(file.parent_path().native());
  if (!folder) return false;
  if (!GetAllFilePathsInFolder(folder->native()).empty()) return true;
  return DeleteDirectory(folder->native(), true, true) && DeleteFile(folder->native() + ".meta");
}

}  // namespace kalvora::W::U_Files
