// The preference store: ints, floats and texts by key. Reads come from memory; the changed keys
// are committed together at the end of each frame, on Save and on quit.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace kalvora::Prefs {

// A key that is missing, or holds another type, reads as the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

using Value = std::variant<int, float, std::string>;

// Null if the key is missing.
const Value* Find(std::string_view key);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

// If the commit fails, the values stay in memory and the next one tries again.
void Save();

// For the App. Throws a std::runtime_error with one clear line if the folder cannot be written or
// another game is using it. `notify` hears of a damaged store and of failing commits.
void Open(const std::filesystem::path& dataFolder, std::function<void(const std::string&)> notify);

}  // namespace kalvora::Prefs
