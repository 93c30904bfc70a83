// Files and folders, for authoring tools. Paths are joined by "/", and a file may have a ".meta"
// side file. Nothing throws: a failure gives an error line and false or an empty result.
//
// A symbolic link in a folder counts as a file and is never followed. The routines that delete or
// remake a folder refuse the empty path and the root, and of a link they delete only the link.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kalvora {

namespace W::U_Files {

using Paths = std::vector<std::string>;

// Whether it is a file.
bool Exists(std::string_view path);
bool IsMetaFile(std::string_view path);
// Whether any name in the path begins with ".".
bool ContainsHiddenFiles(std::string_view path);

std::string PathCombine(std::string_view head, std::string_view tail);
// Takes two parts or more.
std::string PathCombine(const Paths& paths);

// The assets folder is the application's data folder, and the project folder is its parent.
std::string ProjectPathWithSlash();
std::string GetPathWithProjectPath(std::string_view path);
std::string GetPathWithAssetsPath(std::string_view path);
// The first folder of that name anywhere in the assets folder, or "ERROR". `debug` logs when there
// are several or none.
std::string GetAbsoluteDirectoryPath(std::string_view name, bool debug = false);
// The same, from "Assets" on.
std::string GetRelativeDirectoryPath(std::string_view name);

// Lists are sorted by name within a folder.
Paths GetDirectories(std::string_view folder);
Paths GetFilePathsInFolder(std::string_view folder, bool includeHidden = false,
                           bool includeMeta = false);
// The files of a folder follow those of its subfolders.
void GetFilePathsRecursively(std::string_view folder, Paths& list, bool includeHidden = false,
                             bool includeMeta = false);
// The same; a missing folder is no error here.
Paths GetAllFilePathsInFolder(std::string_view folder, bool includeHidden = false,
                              bool includeMeta = false);

// Both make the target's folder and overwrite the target.
bool CopyFile(std::string_view source, std::string_view target);
bool CopyTemplateFile(std::string_view source, std::string_view target, std::string_view srcName,
                      std::string_view dstName);

// Lets the owner read and write the folder's files.
void RemoveFileAttributes(std::string_view folder, bool recursive);

// Without `recursive` the folder must be empty. `force` removes the files' attributes first.
bool DeleteDirectory(std::string_view path, bool recursive, bool force);
// Leaves an empty folder.
bool RemakeDirectory(std::string_view path);
// The folder goes too if only hidden files and side files are left in and below it.
bool DeleteFileThenDeleteFolderIfEmpty(std::string_view path);

}  // namespace W::U_Files

namespace FileUtils = W::U_Files;

namespace Pallox::Engine::Utils {
namespace FileUtils = W::U_Files;
}

}  // namespace kalvora
