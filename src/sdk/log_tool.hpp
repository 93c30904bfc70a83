// The SDK layer's log. Every line is tagged with the file and the function that wrote it, which the
// compiler fills in: `LogTool::DebugLog("loaded", LogTool::Color::green)`. It is silent until
// start-up switches it on.
#pragma once

#include <optional>
#include <string_view>

namespace kalvora::LogTool {

enum class Color { none, red, yellow, green, blue, lightblue, purple, silver };

// Switches this log, and the engine's whole logger with it.
void Init(bool logFlg);
bool logFlg();

void DebugLog(std::string_view log, Color color = Color::none,
              std::optional<std::string_view> path = __builtin_FILE(),
              std::string_view name = __builtin_FUNCTION());

void Error(std::string_view log, std::optional<std::string_view> path = __builtin_FILE(),
           std::string_view name = __builtin_FUNCTION());

}  // namespace kalvora::LogTool
