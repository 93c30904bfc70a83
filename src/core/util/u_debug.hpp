// Coloured log lines, dumps of collections, and lines in columns. Diagnostics only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.hpp"
#include "engine/base/log.hpp"

namespace kalvora::U_Debug {

// Mutes everything but the tables.
bool& isCloseAll();

void LogYellow(std::string_view str);
void LogCyan(std::string_view str);
void LogGreen(std::string_view str);
void LogRed(std::string_view str);
void LogMagenta(std::string_view str);
void LogGreenMj(std::string_view str);
void LogYellowCoin(std::string_view str);
void LogColor(std::string_view str, Color color);
// 1 yellow, 2 cyan, 3 green, 4 red, 5 magenta; any other number logs nothing.
void LogColorInt(std::string_view str, int colorInt);

void LogStr(std::string_view str);
void LogErrorStr(std::string_view str);

// Markers for tracing.
inline void Log123() { LogStr("123"); }
inline void Log456() { LogStr("456"); }
inline void LogError123() { LogErrorStr("123"); }
inline void LogError456() { LogErrorStr("456"); }

template <class T>
void Debug_OBJList(const std::vector<T>& list) {
  for (std::size_t i = 0; i < list.size(); ++i) LogStr(fmt::format("下标：{} {}", i, list[i]));
}

template <class T>
void Debug_OBJListOfList(const std::vector<T>& list, int group) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    LogStr(fmt::format("组下标：{}小下标：{} {}", group, i, list[i]));
  }
}

template <class T>
void Debug_OBJListOfList(const std::vector<std::vector<T>>& lists) {
  for (std::size_t group = 0; group < lists.size(); ++group) {
    for (std::size_t i = 0; i < lists[group].size(); ++i) {
      LogStr(fmt::format("组下标：{}        小下标：{}           {}", group, i, lists[group][i]));
    }
  }
}

template <class Dictionary>
void Debug_Dictionary(const Dictionary& dictionary) {
  for (const auto& [key, value] : dictionary) {
    LogStr(fmt::format("键：{}         值：{}", key, value));
  }
}

// Columns are measured in bytes, and the last is not padded. Without a count they are 5 wider than
// the longest text.
std::string SetFormat(int count, const std::vector<std::string>& texts);
std::string SetFormat(const std::vector<std::string>& texts);
// Fills a short text up with stars and a tab.
std::string SetFormat(std::string_view str, int count);
void DebugTable(int count, const std::vector<std::string>& texts);
void DebugTable(const std::vector<std::string>& texts);

// There is no stack trace to take, and so no source line for an editor to jump to.
inline std::string GetStackTrace() { return ""; }
inline bool ReposLog(int /*instanceID*/, int /*line*/) { return false; }

// The folder that holds the application's data folder.
std::string GetProjectPath();

}  // namespace kalvora::U_Debug
