#include "engine/sdl/sdl_device.hpp"

#include <chrono>
#include <ctime>

#include "engine/base/math.hpp"
#include "engine/base/strings.hpp"

namespace kalvora {

double SdlDevice::UnixNow() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int SdlDevice::UtcOffsetSeconds() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

std::string SdlDevice::Language() {
  if (!language_.empty()) return language_;
  const SdlPtr<SDL_Locale> preferred(SDL_GetPreferredLocales());
  // No preference is the "C" locale of a bare desktop, which speaks English.
  if (!preferred || !preferred->language) return "en";
  const std::string code = preferred->language;
  return code == "in" ? "id" : code;  // Android still reports Indonesian by its former code.
}

bool SdlDevice::OpenAddress(const std::string& address) {
  return SDL_OpenURL(address.c_str()) == 0;
}

std::string SdlDevice::ClipboardText() {
  const SdlPtr<char> text(SDL_GetClipboardText());
  return text ? text.get() : "";
}

void SdlDevice::SetTyping(bool typing) { typing ? SDL_StartTextInput() : SDL_StopTextInput(); }

void SdlDevice::Rumble(float strength, float seconds) {
  if (!Rumbler()) return;
  SDL_HapticRumblePlay(Rumbler(), Clamp01(strength), SaturatingCast<Uint32>(seconds * 1000));
}

// A phone's motor or a gamepad's. The search takes a while, so it waits until one is wanted.
SDL_Haptic* SdlDevice::Rumbler() {
  if (lookedForRumbler_) return rumbler_.get();
  lookedForRumbler_ = true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  for (int index = 0; index < SDL_NumHaptics() && !rumbler_; ++index) {
    SdlPtr<SDL_Haptic> haptic(SDL_HapticOpen(index));
    if (haptic && SDL_HapticRumbleInit(haptic.get()) == 0) rumbler_ = std::move(haptic);
  }
  return rumbler_.get();
}

}  // namespace kalvora
