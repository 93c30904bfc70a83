// The game's command line.
#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kalvora {

struct Options {
  struct Error : std::runtime_error {
    using runtime_error::runtime_error;
  };

  std::filesystem::path dataFolder;  // Empty: the user's own.
  std::filesystem::path configFile;  // Laid over the sandbox's settings.
  std::string language;              // Empty: the system's.
  bool verbose = false;
  bool help = false;
  bool version = false;

  // Takes the arguments after the program's name. Throws an Error with one clear
  // line if they are wrong.
  static Options Parse(std::span<const std::string_view> arguments);
  static std::string_view Help();
};

}  // namespace kalvora
