// The real machine, as SDL knows it.
#pragma once

#include "engine/app/device.hpp"
#include "engine/sdl/sdl.hpp"

namespace kalvora {

class SdlDevice final : public Device {
 public:
  // A `language` that is not empty stands in for the system's.
  explicit SdlDevice(std::string language) : language_(std::move(language)) {}

  double UnixNow() override;
  int UtcOffsetSeconds() override;
  std::string Language() override;
  std::string Model() override { return SDL_GetPlatform(); }
  // SDL cannot tell. A request that does not get through fails in the host.
  bool IsNetworkReachable() override { return true; }
  bool OpenAddress(const std::string& address) override;
  std::string ClipboardText() override;
  void SetTyping(bool typing) override;
  bool CanRumble() override { return Rumbler() != nullptr; }
  void Rumble(float strength, float seconds) override;

 private:
  SDL_Haptic* Rumbler();

  std::string language_;
  SdlPtr<SDL_Haptic> rumbler_;
  bool lookedForRumbler_ = false;
};

}  // namespace kalvora
