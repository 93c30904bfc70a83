/*
 * Reads the arguments from left to right into an Options. An option with a value takes the
 * argument after it, and a repeated option overwrites its earlier value. The first mistake throws,
 * so a caller gets either a complete result or an Error.
 */
#include "app/options.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace kalvora {
namespace {

// Help lists the same codes in its text, so a change here needs one there.
constexpr std::string_view kLanguages[] = {"en", "id", "pt", "ru", "th", "vi", "ms"};

std::string_view CheckedLanguage(std::string_view code) {
  if (std::ranges::count(kLanguages, code) > 0) return code;
  throw Options::Error(fmt::format("unknown language {}", code));
}

}  // namespace

Options Options::Parse(std::span<const std::string_view> arguments) {
  Options options;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string_view option = *next++;
    // Takes the next argument and moves the loop's iterator past it, which is why the loop header
    // has no increment. A missing value, an empty one or one that starts with "--" is refused:
    // "--data --verbose" fails with "--data needs a value" instead of using "--verbose" as a
    // folder.
    const auto value = [&] {
      if (next != arguments.end() && !next->empty() && !next->starts_with("--")) return *next++;
      throw Options::Error(fmt::format("{} needs a value", option));
    };
    if (option == "--data") {
      options.dataFolder = value();
    } else if (option == "--config") {
      options.configFile = value();
    } else if (option == "--lang") {
      options.language = CheckedLanguage(value());
    } else if (option == "--verbose") {
      options.verbose = true;
    } else if (option == "--help") {
      options.help = true;
    } else if (option == "--version") {
      options.version = true;
    } else {
      throw Options::Error(fmt::format("unknown option {}", option));
    }
  }
  return options;
}

std::string_view Options::Help() {
  return R"(Usage: kalvora [OPTION]...
Drop fruits into the crate; two of a kind make the next, up to the durian.

  --data DIR      keep the saved game in DIR instead of the user's data folder
  --config FILE   lay the JSON in FILE over the sandbox's settings
  --lang CODE     the device's language: en, id, pt, ru, th, vi or ms
  --verbose       write the log to standard error
  --help          show this help
  --version       show the version

Drag to aim, let go to drop. Escape is Back.
)";
}

}  // namespace kalvora
