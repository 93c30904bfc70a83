/*
 * Runs the game frame by frame and turns each input into a report that one frame then handles. The
 * constructor builds the App and applies the developer settings, Launch starts the game once, and
 * pointer, text and key input all pass through Report. Tap first checks that a tap would reach the
 * node. Send, Answer and TakeCalls work on host_, which the App is given unless ownHost takes its
 * place.
 */
#include "drive/driver.hpp"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/game.hpp"
#include "core/dev_config.hpp"
#include "core/json_helper.hpp"
#include "engine/app/screen.hpp"
#include "engine/base/strings.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/selectable.hpp"
#include "sandbox/sandbox_host.hpp"

namespace kalvora {
namespace {

// Null for a manual host, so the recorder is then built with no host behind it.
std::unique_ptr<LocalHost> MakeSandbox(const DriverOptions& options) {
  if (options.host != DriverOptions::HostKind::sandbox) return nullptr;
  return std::make_unique<sandbox::SandboxHost>(
      sandbox::Overlay{"--config", options.sandboxSettings});
}

// Goes through JSON so that a field can be set by its name: the current settings become an object,
// one entry is replaced, and the whole is converted back. "a=b=c" gives three sides and is
// refused, as is a name without "=".
void SetDevSwitch(const std::string& assignment) {
  const auto sides = Split(assignment, '=');
  Json fields = ParseJson(JsonHelper::ToJson(DevConfig::Ins()));
  const std::string name(sides.front());
  std::optional<DevConfig> changed;
  if (sides.size() == 2 && fields.contains(name)) {
    fields[name] = ParseJson(sides.back());
    changed = JsonHelper::ToObj<DevConfig>(WriteJson(fields));
  }
  if (!changed) throw std::runtime_error("no such developer setting or value: " + assignment);
  // Reached only after the conversion has succeeded, so a refused assignment leaves the settings
  // as they were.
  DevConfig::Ins() = *changed;
}

}  // namespace

// The order of the members matters: host_ is handed a bare pointer to sandbox_, and app_ is
// declared after both, so it is destroyed first, while they still exist.
Driver::Driver(DriverOptions options) : sandbox_(MakeSandbox(options)), host_(sandbox_.get()) {
  device_.unixAtLaunch = options.now;
  device_.language = options.language;
  app_.emplace(Platform{
      .device = &device_,
      .host = options.ownHost ? options.ownHost : &host_,
      .dataFolder = options.dataFolder,
      .seed = options.seed,
      .log = options.log,
      .notify = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }});
  Screen::SetPixelSize(options.size);
  for (const std::string& assignment : options.dev) SetDevSwitch(assignment);
}

Driver::~Driver() = default;

void Driver::Launch() {
  // The flag is set before the attempt, so a launch that failed cannot be tried again either.
  if (std::exchange(launched_, true)) throw std::runtime_error("the game is already launched");
  try {
    LaunchGame(*app_);
    StepFrames();
  } catch (const std::runtime_error& error) {
    launchFailure_ = error.what();
    throw;
  }
}

void Driver::Step(double seconds) {
  // Rounds to the nearest whole frame: 0.1 s gives 6 frames, 0.01 s gives 1, and 0.005 s gives
  // none.
  StepFrames(SaturatingCast<int>(seconds / kFrameSeconds + 0.5));
}

void Driver::StepFrames(int count) {
  for (int i = 0; i < count; ++i) app_->Frame(kFrameSeconds);
}

void Driver::Press(Vec2 pixel) { Report(Input::PointerPressed{pixel}); }
void Driver::Move(Vec2 pixel) { Report(Input::PointerMoved{pixel}); }
void Driver::Release() { Report(Input::PointerReleased{}); }
void Driver::Type(std::string text) { Report(Input::TextTyped{std::move(text)}); }
void Driver::PressKey(Key key) { Report(Input::KeyPressed{key}); }

void Driver::Tap(std::string_view path) {
  const Node& node = RequireVisible(path);
  const Vec2 point = VisibleRect(node).Center();
  const Node* target = TapTarget(point);
  // Either may contain the other: the path may name a label inside a button, or a group whose
  // middle is covered by one of its own buttons.
  if (!target || !(target->IsAtOrBelow(node) || node.IsAtOrBelow(*target))) {
    const Node* cover = HitTest(point);
    throw std::runtime_error(cover && !cover->IsAtOrBelow(node)
                                 ? fmt::format("{} is covered by {}", path, PathOf(*cover))
                                 : fmt::format("{} takes no taps", path));
  }
  if (const Selectable* control = ControlOf(*target); control && !control->IsInteractable()) {
    throw std::runtime_error(fmt::format("{} is not interactable", path));
  }
  TapMiddleOf(node);
}

void Driver::TapMiddleOf(const Node& node) {
  // Press runs a frame before Release is pushed, so the game sees the two in separate frames.
  Press(Screen::ToPixels()(VisibleRect(node).Center()));
  Release();
}

void Driver::Send(std::string message, std::string payload, std::string node) {
  host_.Send({std::move(node), std::move(message), std::move(payload)});
  StepFrames();
}

void Driver::Answer(std::string query, std::string value) {
  host_.SetAnswer(std::move(query), std::move(value));
}

std::vector<HostCall> Driver::TakeCalls() {
  std::vector<HostCall> calls = host_.TakeCalls();
  // The recorder has already handed these over, so the reads dropped here do not turn up in a
  // later call.
  std::erase_if(calls, [](const HostCall& call) { return call.method == "getCloudParam"; });
  return calls;
}

void Driver::Shot(const std::filesystem::path& pngFile) { screenshot_.Save(pngFile); }

void Driver::Report(Input::Report report) {
  Input::Push(std::move(report));
  StepFrames();
}

}  // namespace kalvora
