/*
 * Answers the game's requests to the running App from two places: the Platform kept in its state,
 * which supplies the device, data folder and notifier, and a private Services record for the quit
 * flag, frame rate and suspend event. Quitting only raises a flag, which stops nothing by itself.
 */
#include "engine/app/application.hpp"

#include <algorithm>

#include "engine/app/app.hpp"
#include "engine/base/log.hpp"

namespace kalvora {
namespace {

constexpr std::string_view kAllowedSchemes[] = {"http://", "https://", "market://"};

struct Services {
  Event<> onSuspend;
  int targetFrameRate = 60;
  bool quitRequested = false;
};

bool IsSafeAddress(std::string_view address) {
  const auto isScheme = [&](std::string_view scheme) { return address.starts_with(scheme); };
  // Taken as unsigned, so that UTF-8 bytes pass: 0xC3 is 195 here, but as a signed char it would
  // be -61 and count as a control.
  const auto isSpaceOrControl = [](unsigned char byte) { return byte <= ' ' || byte == 0x7F; };
  return std::ranges::any_of(kAllowedSchemes, isScheme) &&
         std::ranges::none_of(address, isSpaceOrControl);
}

}  // namespace

Device& CurrentDevice() { return *AppState<Platform>().device; }

namespace Application {

void Quit() { AppState<Services>().quitRequested = true; }
bool IsQuitRequested() { return AppState<Services>().quitRequested; }
Event<>& OnSuspend() { return AppState<Services>().onSuspend; }

int TargetFrameRate() { return AppState<Services>().targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) {
  // Zero and negative rates become 1, which keeps a period of 1 / rate finite.
  AppState<Services>().targetFrameRate = std::max(framesPerSecond, 1);
}

const std::filesystem::path& DataFolder() { return AppState<Platform>().dataFolder; }

void Notify(const std::string& line) {
  if (const auto& notify = AppState<Platform>().notify) notify(line);
}

bool IsNetworkReachable() { return CurrentDevice().IsNetworkReachable(); }
std::string DeviceModel() { return CurrentDevice().Model(); }
std::string DeviceLanguage() { return CurrentDevice().Language(); }

bool OpenAddress(std::string_view address) {
  if (IsSafeAddress(address)) return CurrentDevice().OpenAddress(std::string(address));
  Log::Error("Refused to open the address {}", address);
  return false;
}

}  // namespace Application
}  // namespace kalvora
