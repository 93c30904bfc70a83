// The game's program: a window, an App on this machine, and the game in it.
#include <fmt/core.h>

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <vector>

#include "app/game.hpp"
#include "app/options.hpp"
#include "engine/resources/resources.hpp"
#include "engine/sdl/sdl_audio_device.hpp"
#include "engine/sdl/window.hpp"
#include "sandbox/sandbox_host.hpp"

namespace kalvora {
namespace {

constexpr char kProgram[] = "kalvora";
constexpr int kExitOnWrongUsage = 2;

// Messages go to standard error, so that standard output carries only the help and the version.
void Tell(std::string_view line) {
  fmt::print(stderr, "{}: {}\n", kProgram, Log::ForTerminal(line, false));
}

// No path means an empty overlay. A path that cannot be read throws, and Run turns that into a
// message and a failing exit code.
sandbox::Overlay ReadOverlay(const std::filesystem::path& file) {
  if (file.empty()) return {};
  const auto json = ReadFile(file);
  if (!json) throw std::runtime_error("cannot read " + file.string());
  return {file, *json};
}

void Play(const Options& options) {
  // The host, window and audio device are declared before the App because it is given pointers to
  // them. Locals are destroyed in reverse order, so the App goes first.
  sandbox::SandboxHost host(ReadOverlay(options.configFile));
  Window window({.title = "Kalvora", .icon = "art/icons/app_icon", .language = options.language});
  SdlAudioDevice audio;
  App app({.device = &window.device(),
           .audio = &audio,
           .host = &host,
           .dataFolder = options.dataFolder.empty() ? UserDataFolder(kProgram) : options.dataFolder,
           .seed = std::random_device()(),
           .log = options.verbose ? Log::StandardErrorSink() : nullptr,
           .notify = Tell});
  window.Play(app, LaunchGame);
}

int Run(const std::vector<std::string_view>& arguments) {
  try {
    const Options options = Options::Parse(arguments);
    // Help wins over version when both are given, and neither opens a window.
    if (options.help) {
      fmt::print("{}", Options::Help());
    } else if (options.version) {
      fmt::print("{} {}\n", kProgram, KALVORA_VERSION);
    } else {
      Play(options);
    }
    return EXIT_SUCCESS;
  } catch (const Options::Error& error) {
    // Options::Error is itself a std::exception, so its handler has to come first; otherwise wrong
    // usage would exit with EXIT_FAILURE instead of 2.
    Tell(fmt::format("{} (see {} --help)", error.what(), kProgram));
    return kExitOnWrongUsage;
  } catch (const std::exception& error) {
    Tell(error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace kalvora

// The pair of pointers is a range that leaves out the program's name: "kalvora --lang id" passes
// "--lang" and "id". The string views point into argv, which stays valid while main runs.
int main(int argc, char* argv[]) { return kalvora::Run({argv + 1, argv + argc}); }
