// SDL's objects with their lifetimes, and its failures as exceptions.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace kalvora {

struct SdlDelete {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Haptic* haptic) const { SDL_HapticClose(haptic); }
  void operator()(SDL_Locale* locales) const { SDL_free(locales); }
  void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDelete>;

// Throws what could not be done, with SDL's reason.
[[noreturn]] inline void FailWithSdlError(const std::string& problem) {
  throw std::runtime_error(problem + ": " + SDL_GetError());
}

}  // namespace kalvora
