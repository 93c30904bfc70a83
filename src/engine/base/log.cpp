#include "engine/base/log.hpp"

#include <strings.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

#include "engine/base/app_state.hpp"
#include "engine/base/color.hpp"

namespace kalvora::Log {
namespace {

struct Logger {
  Sink sink;
  bool enabled = true;
};

constexpr std::string_view kResetStyle = "\x1b[0m";

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && strncasecmp(text.data(), start.data(), start.size()) == 0;
}

// The terminal's code for a tag such as "<b>", or nothing if it is no style tag.
std::optional<std::string> EscapeCodeOf(std::string_view tag) {
  constexpr std::string_view kOpenColor = "<color=";
  if (tag == "<b>") return "\x1b[1m";
  if (tag == "</b>") return "\x1b[22m";
  if (StartsWithIgnoringCase(tag, "</color>")) return "\x1b[39m";
  if (!StartsWithIgnoringCase(tag, kOpenColor)) return std::nullopt;

  const auto color =
      Color::Parse(tag.substr(kOpenColor.size(), tag.size() - kOpenColor.size() - 1));
  if (!color) return std::nullopt;
  return fmt::format("\x1b[38;2;{:.0f};{:.0f};{:.0f}m", color->r * 255, color->g * 255,
                     color->b * 255);
}

// The length in bytes of the control character that the text begins with; 0 if it is none, or only
// lays text out. Terminals also obey U+0080 to U+009F, of which one stands for "ESC [".
std::size_t ControlLength(std::string_view text) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  if (text.size() > 1 && byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F) return 2;
  return (byte(0) < ' ' && byte(0) != '\n' && byte(0) != '\t') || byte(0) == 0x7F;
}

std::string_view PrefixOf(Level level) {
  if (level == Level::Error) return "<color=red>error:</color> ";
  return level == Level::Warning ? "<color=yellow>warning:</color> " : "";
}

}  // namespace

void SetSink(Sink sink) { AppState<Logger>().sink = std::move(sink); }
void SetEnabled(bool enabled) { AppState<Logger>().enabled = enabled; }
bool IsEnabled() { return AppState<Logger>().enabled; }
bool IsHeard() { return IsEnabled() && AppState<Logger>().sink; }

void Write(Level level, fmt::string_view format, fmt::format_args args) {
  if (IsHeard()) AppState<Logger>().sink(level, fmt::vformat(format, args));
}

std::string ForTerminal(std::string_view line, bool colored) {
  std::string shown;
  while (!line.empty()) {
    const std::string_view tag = line.substr(0, line.front() == '<' ? line.find('>') + 1 : 0);
    if (const auto code = EscapeCodeOf(tag)) {
      if (colored) shown += *code;
      line.remove_prefix(tag.size());
      continue;
    }
    const std::size_t control = ControlLength(line);
    shown += control > 0 ? ' ' : line.front();
    line.remove_prefix(std::max<std::size_t>(control, 1));
  }
  if (colored) shown += kResetStyle;
  return shown;
}

Sink StandardErrorSink() {
  return [colored = isatty(STDERR_FILENO) != 0](Level level, std::string_view line) {
    const std::string shown = ForTerminal(fmt::format("{}{}", PrefixOf(level), line), colored);
    std::fprintf(stderr, "%s\n", shown.c_str());
  };
}

}  // namespace kalvora::Log
