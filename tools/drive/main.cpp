// kalvora-drive: the game without a window, steered line by line. See docs/driver.md.

#include <iostream>

#include "drive/commands.hpp"
#include "engine/base/strings.hpp"
#include "engine/resources/resources.hpp"
#include "engine/storage/temporary_folder.hpp"

namespace kalvora {
namespace {

constexpr char kUsage[] =
    "Usage: kalvora-drive [--data DIR] [--host sandbox|manual] [--config FILE] [--seed N]\n"
    "         [--now SECONDS] [--lang CODE] [--size WxH] [--dev NAME=VALUE]... [--verbose]\n"
    "Reads commands from standard input and answers each with a line of JSON.\n";

// Takes exactly two sides, each from 1 to 8192. "1080x1920" passes, while "1080" fails on the
// number of sides, although front and back both read 1080.
std::optional<Vec2> ParseSize(std::string_view text) {
  constexpr int kMaxPixels = 8192;
  const auto sides = Split(text, 'x');
  // A side that is not a number becomes 0 and is then refused by the lower bound.
  const int width = ParseNumber<int>(sides.front()).value_or(0);
  const int height = ParseNumber<int>(sides.back()).value_or(0);
  if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > kMaxPixels) {
    return std::nullopt;
  }
  return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

void SetOption(DriverOptions& options, const std::string& name, const std::string& value) {
  // Unwraps a parsed value, or throws with the option's name and the text as it was given.
  const auto require = [&](auto parsed) {
    if (!parsed) throw std::runtime_error(fmt::format("cannot use {} {}", name, value));
    return *parsed;
  };
  if (name == "--data") {
    options.dataFolder = value;
  } else if (name == "--host") {
    options.host = require(ParseEnum<DriverOptions::HostKind>(value));
  } else if (name == "--config") {
    // Keeps what the file holds, not its path, so a file that cannot be read fails before the game
    // is made.
    options.sandboxSettings = require(ReadFile(value));
  } else if (name == "--seed") {
    // Read as signed and stored as unsigned, so -1 becomes the largest seed.
    options.seed = require(ParseNumber<std::int64_t>(value));
  } else if (name == "--now") {
    options.now = require(ParseNumber<double>(value));
  } else if (name == "--lang") {
    options.language = value;
  } else if (name == "--size") {
    options.size = require(ParseSize(value));
  } else if (name == "--dev") {
    // Repeated switches add up, while for the other options the last one wins.
    options.dev.push_back(value);
  } else {
    throw std::runtime_error("unknown option " + name);
  }
}

int Run(const std::vector<std::string>& arguments) {
  DriverOptions options;
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    const std::string& name = *argument;
    if (name == "--help") {
      std::cout << kUsage;
      return 0;
    }
    // The one option here that takes no value; any other name uses up the argument after it.
    if (name == "--verbose") {
      options.log = Log::StandardErrorSink();
    } else if (++argument != arguments.end()) {
      SetOption(options, name, *argument);
    } else {
      throw std::runtime_error("unknown option, or one without its value: " + name);
    }
  }

  // Declared before the driver, so the folder outlives the game that writes to it. It stays empty
  // when a data folder was given.
  std::optional<TemporaryFolder> fresh;
  if (options.dataFolder.empty()) options.dataFolder = fresh.emplace().path();
  Driver driver(std::move(options));
  return RunCommands(driver, std::cin, std::cout) ? 0 : 1;
}

}  // namespace
}  // namespace kalvora

// The try covers the whole body. An exception ends with 2, which tells a failed start from the 1
// for commands that failed.
int main(int argc, char** argv) try {
  return kalvora::Run({argv + 1, argv + argc});
} catch (const std::exception& error) {
  std::cerr << "kalvora-drive: " << error.what() << '\n';
  return 2;
}
