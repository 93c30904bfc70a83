#include "engine/sdl/sdl_input.hpp"

#include "engine/input/input.hpp"

namespace kalvora {
namespace {

std::optional<Key> KeyOf(const SDL_Keysym& symbol) {
  const bool command = (symbol.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  // By its place too, since a Russian or Thai layout has no V.
  const bool isV = symbol.sym == SDLK_v || symbol.scancode == SDL_SCANCODE_V;
  if (command) return isV ? std::optional(Key::Paste) : std::nullopt;
  if (symbol.sym == SDLK_AC_BACK) return Key::Escape;
  if (symbol.sym == SDLK_KP_ENTER) return Key::Return;
  return ParseEnum<Key>(SDL_GetKeyName(symbol.sym));
}

// Holding Escape must not close one popup after the other.
bool Repeats(Key key) {
  return key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right;
}

}  // namespace

void ReportInput(const SDL_Event& event, float pixelsPerPoint) {
  const auto pixel = [&](int x, int y) { return Vec2{x * pixelsPerPoint, y * pixelsPerPoint}; };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return Input::Push(Input::PointerPressed{pixel(event.button.x, event.button.y)});
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      // Gives even the quickest click a held frame, in which what follows the pointer catches up.
      Input::Push(Input::PointerMoved{pixel(event.button.x, event.button.y)});
      return Input::Push(Input::PointerReleased{});
    case SDL_MOUSEMOTION:
      return Input::Push(Input::PointerMoved{pixel(event.motion.x, event.motion.y)});
    case SDL_MOUSEWHEEL:
      return Input::Push(Input::WheelTurned{event.wheel.preciseY});
    case SDL_TEXTINPUT:
      return Input::Push(Input::TextTyped{event.text.text});
    case SDL_KEYDOWN:
      if (const auto key = KeyOf(event.key.keysym); key && (!event.key.repeat || Repeats(*key))) {
        Input::Push(Input::KeyPressed{*key});
      }
  }
}

}  // namespace kalvora
