// The files that ship with the game, by name: a path below the resource folder, joined by "/".
// Servers supply parts of some names, so one with ".." or a leading "/" finds nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvora::Resources {

// The resource folder of the running program: beside it in a build, under share/ once installed.
std::filesystem::path DefaultFolder();

// Adds a folder to look in. Later folders are searched first.
void Mount(std::filesystem::path folder);

std::optional<std::filesystem::path> Locate(std::string_view name);
std::optional<std::string> Read(std::string_view name);

// The names of the files at and below a folder, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace kalvora::Resources

namespace kalvora {

// The whole of any file, or nothing if it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace kalvora
