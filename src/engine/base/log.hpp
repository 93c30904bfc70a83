// The engine's logger. Lines may carry <color=...> and <b> tags. While nobody listens, a line
// costs no formatting.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace kalvora::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level level, std::string_view line)>;

void SetSink(Sink sink);
void SetEnabled(bool enabled);
bool IsEnabled();

// Whether a line written now would reach anybody.
bool IsHeard();

void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, format, fmt::make_format_args(args...));
}

// A line as a terminal shows it: tags become colours or are dropped, and control characters from
// outside texts cannot steer the terminal.
std::string ForTerminal(std::string_view line, bool colored);

// A sink that writes to standard error, in colour when that is a terminal.
Sink StandardErrorSink();

}  // namespace kalvora::Log
