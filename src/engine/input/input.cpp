/*
 * Queues what the platform reports and deals it out frame by frame. Push only appends; BeginFrame
 * clears the last frame's events and applies reports in order until a press, release or key has
 * taken effect. The queries read that result, so their answers hold until the next BeginFrame.
 * What is left in the queue waits for later frames.
 */
#include "engine/input/input.hpp"

#include <deque>
#include <optional>

#include "engine/app/screen.hpp"
#include "engine/base/app_state.hpp"

namespace kalvora::Input {
namespace {

struct Devices {
  // What holds for one frame only.
  struct Frame {
    bool down = false;
    bool up = false;
    float wheel = 0;
    std::optional<Key> key;
    std::string typed;
  };

  void operator()(const PointerPressed& report) {
    position = Screen::FromPixels(report.pixel);
    // A second press while held is no new press and does not end the frame's intake; a release
    // without a press is ignored likewise.
    frame.down = !held;
    held = true;
  }
  void operator()(const PointerMoved& report) { position = Screen::FromPixels(report.pixel); }
  void operator()(const PointerReleased&) {
    frame.up = held;
    held = false;
  }
  void operator()(const WheelTurned& report) { frame.wheel += report.notches; }
  void operator()(const KeyPressed& report) {
    // A captured key is dropped, not kept for later.
    if (!keyboardCaptured) frame.key = report.key;
  }
  void operator()(const TextTyped& report) {
    if (!keyboardCaptured) frame.typed += report.text;
  }

  std::deque<Report> reports;
  // Replaced at each BeginFrame, while the position, the held state and the capture carry over.
  Frame frame;
  Vec2 position;
  bool held = false;
  bool keyboardCaptured = false;
};

Devices& State() { return AppState<Devices>(); }

}  // namespace

bool PointerDown() { return State().frame.down; }
bool PointerHeld() { return State().held; }
bool PointerUp() { return State().frame.up; }
Vec2 PointerPosition() { return State().position; }
float Wheel() { return State().frame.wheel; }

bool KeyDown(Key key) { return State().frame.key == key; }
const std::string& TypedText() { return State().frame.typed; }
void SetKeyboardCaptured(bool captured) { State().keyboardCaptured = captured; }

void Push(Report report) { State().reports.push_back(std::move(report)); }

void BeginFrame() {
  Devices& devices = State();
  Devices::Frame& frame = devices.frame = {};
  bool moved = false;
  // A press, a move and a release queued together take three frames: the press ends the first, the
  // move fills the second, and the release comes in the third.
  while (!devices.reports.empty() && !frame.down && !frame.up && !frame.key) {
    const Report& report = devices.reports.front();
    // The end of a drag gets a held frame before the release, so that what follows the pointer
    // is let go where the pointer was.
    if (moved && std::holds_alternative<PointerReleased>(report)) break;
    moved |= std::holds_alternative<PointerMoved>(report);
    std::visit(devices, report);
    // Last, because `report` refers to the queue's front element.
    devices.reports.pop_front();
  }
}

}  // namespace kalvora::Input
