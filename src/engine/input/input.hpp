// What the player does, as seen from one frame. Mouse and touch are one pointer, in screen space.
#pragma once

#include <string>
#include <variant>

#include "engine/base/enum_names.hpp"
#include "engine/base/math.hpp"

namespace kalvora {

// Escape is also a phone's Back key. Paste is the platform's shortcut for it.
// clang-format off
enum class Key {
  Escape, Space, Return, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End, Paste,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
constexpr auto EnumNames(Key) {
  return std::array{
    "Escape", "Space", "Return", "Backspace", "Delete", "Tab", "Left", "Right", "Up", "Down",
    "Home", "End", "Paste",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
}
// clang-format on

namespace Input {

// The pointer goes down in one frame, is held in that and the following ones, and goes up in a
// later one, however quick the click was.
bool PointerDown();
bool PointerHeld();
bool PointerUp();
Vec2 PointerPosition();
// Notches of the mouse wheel in this frame; away from the player is positive.
float Wheel();

// Whether the key went down in this frame.
bool KeyDown(Key key);
// What was typed in this frame, before any key of this frame.
const std::string& TypedText();

// While a host covers the game with a screen of its own, keys and typing do not reach the game.
void SetKeyboardCaptured(bool captured);

// What a platform reports. Positions are in pixels from the window's top left.
struct PointerPressed {
  Vec2 pixel;
};
struct PointerMoved {
  Vec2 pixel;
};
struct PointerReleased {};
struct WheelTurned {
  float notches;
};
struct KeyPressed {
  Key key;
};
struct TextTyped {
  std::string text;
};
using Report =
    std::variant<PointerPressed, PointerMoved, PointerReleased, WheelTurned, KeyPressed, TextTyped>;

void Push(Report report);

// For the frame loop: takes in the reports up to the first press, release or key, so that each of
// those has a frame to itself.
void BeginFrame();

}  // namespace Input
}  // namespace kalvora
