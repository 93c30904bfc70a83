/*
 * Opens the game's window, feeds SDL's events to the App and drives its frames. Making a Window
 * starts SDL video and the renderer; Play then shows the window, runs the launch callback and
 * loops until quitting is requested. Each pass handles the pending events, advances the App,
 * paints, presents and sleeps. When the window goes out of sight, the App is suspended, sound is
 * paused and the loop blocks on events until it is back or the game quits.
 */
#include "engine/sdl/window.hpp"

#include <chrono>
#include <thread>

#include "engine/app/app.hpp"
#include "engine/app/application.hpp"
#include "engine/app/frame_pacer.hpp"
#include "engine/app/screen.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/graphics/painter.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/sdl/sdl_device.hpp"
#include "engine/sdl/sdl_input.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/sdl/surface.hpp"

namespace kalvora {
namespace {

constexpr Vec2 kShape{Screen::kWidth, Screen::kMinHeight};
constexpr float kShareOfDisplay = 0.9f;  // Leaves room for the title bar.
constexpr float kSmallestScale = 0.2f;
constexpr float kScaleOnUnknownDisplay = 0.5f;
constexpr int kIconDetail = 1;
constexpr Uint32 kOutOfSight = SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;

using Duration = std::chrono::duration<double>;

double SteadyNow() { return Duration(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// SDL itself, from before the window until after it.
class Video {
 public:
  Video() {
    // Left to itself, SDL would settle for a driver that shows nothing when there is no display,
    // after Wayland's library has complained on the terminal.
    if (std::string_view(SDL_GetPlatform()) == "Linux") {
      SDL_SetHint(SDL_HINT_VIDEODRIVER,
                  SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
    }
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    // Makes Android's Back button arrive as a key, which ReportInput passes on as Escape, instead
    // of leaving the game.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // A casual game in a small window has no business taking over the desktop.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailWithSdlError("cannot open the display");
    // SDL may turn text input on as video starts; here it is to wait for SdlDevice::SetTyping.
    SDL_StopTextInput();
  }
  Video(const Video&) = delete;
  ~Video() { SDL_Quit(); }
};

// The screen's shape at that scale, in whole multiples of 9 by 16 so that no bar shows.
SDL_Point WindowSize(float scale) {
  constexpr int kSteps = 120;
  // Rounds down to a whole step: a scale of 0.905 gives floor(108.6) = 108 steps, which is 0.9 of
  // kShape both ways.
  const Vec2 size = kShape / kSteps * std::floor(scale * kSteps);
  return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

float ScaleToFitDisplay() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kScaleOnUnknownDisplay;
  // The tighter direction decides. A display with room for half of kShape's height and all its
  // width gives 0.5 * 0.9 = 0.45.
  const float scale = std::min(usable.w / kShape.x, usable.h / kShape.y) * kShareOfDisplay;
  return std::clamp(scale, kSmallestScale, 1.0f);
}

}  // namespace

class Window::Loop {
 public:
  explicit Loop(Settings settings)
      : settings_(std::move(settings)),
        renderer_(settings_.title.c_str(), WindowSize(ScaleToFitDisplay()),
                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        device_(settings_.language) {}

  Device& device() { return device_; }

  void Show() {
    const SDL_Point smallest = WindowSize(kSmallestScale);
    SDL_SetWindowMinimumSize(renderer_.window(), smallest.x, smallest.y);
    if (const Sprite* icon = LoadSprite(settings_.icon)) {
      // The surface borrows the bitmap's pixels, which need to last only for this statement,
      // because SDL copies the icon.
      SDL_SetWindowIcon(renderer_.window(), ViewAsSurface(icon->Render(kIconDetail)).get());
    }
    SDL_ShowWindow(renderer_.window());
    Measure();
  }

  void Run(App& app) {
    FramePacer pacer(SteadyNow());
    // Events come first in each pass, so a request to quit ends the loop without another frame.
    for (HandleEvents(app); !Application::IsQuitRequested(); HandleEvents(app)) {
      app.Frame(pacer.BeginFrame(SteadyNow(), Application::TargetFrameRate()));
      // Also makes a new painter after a device reset has dropped the old one.
      if (!painter_) painter_.emplace(renderer_);
      painter_->DrawFrame();
      renderer_.Present();
      // If the frame ran late, the duration is negative and the sleep returns at once.
      std::this_thread::sleep_for(Duration(pacer.NextFrameAt() - SteadyNow()));
    }
  }

 private:
  // In the background this waits until the window is back.
  void HandleEvents(App& app) {
    SDL_Event event;
    while (!Application::IsQuitRequested() &&
           (inBackground_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) {
      Handle(event, app);
    }
  }

  void Handle(const SDL_Event& event, App& app) {
    switch (event.type) {
      case SDL_QUIT:  // Also SIGINT and SIGTERM.
      case SDL_APP_TERMINATING:
        return Application::Quit();
      case SDL_APP_WILLENTERBACKGROUND:
        return SetInBackground(true, app);
      case SDL_APP_DIDENTERFOREGROUND:
        return SetInBackground(false, app);
      case SDL_RENDER_DEVICE_RESET:  // The atlas is lost.
        return painter_.reset();
      case SDL_WINDOWEVENT:
        Measure();
        // Reads the window's present flags rather than the kind of event, so any window event
        // brings the state up to date.
        return SetInBackground(SDL_GetWindowFlags(renderer_.window()) & kOutOfSight, app);
      default:
        return ReportInput(event, pixelsPerPoint_);
    }
  }

  void SetInBackground(bool inBackground, App& app) {
    // A repeated call must stop here: a second one for the background would record the loop's own
    // pause as the game's, and the sound would stay off on return.
    if (inBackground == inBackground_) return;
    inBackground_ = inBackground;
    if (!inBackground) return AudioListener::SetPaused(soundWasPaused_);
    app.Suspend();
    // Read after Suspend, so that a pause made by the App in there would outlast the return too.
    soundWasPaused_ = AudioListener::IsPaused();
    AudioListener::SetPaused(true);
  }

  void Measure() {
    int points = 0;
    SDL_GetWindowSize(renderer_.window(), &points, nullptr);
    Screen::SetPixelSize(renderer_.PixelSize());
    // Turns SDL's pointer positions into pixels: 1080 pixels across 540 points give 2. The lower
    // bound of 1 avoids a division by zero.
    pixelsPerPoint_ = Screen::PixelSize().x / static_cast<float>(std::max(points, 1));
  }

  // The order of these members matters. The title and language are read from settings_ by those
  // below it, and SDL must run before the window is made and quit only after the painter, device
  // and renderer are gone.
  Settings settings_;
  Video video_;
  SdlRenderer renderer_;
  SdlDevice device_;
  std::optional<Painter> painter_;
  float pixelsPerPoint_ = 1;
  bool inBackground_ = false;
  bool soundWasPaused_ = false;  // By the game, before the window went out of sight.
};

Window::Window(Settings settings) : loop_(std::make_unique<Loop>(std::move(settings))) {}
Window::~Window() = default;

Device& Window::device() { return loop_->device(); }

void Window::Play(App& app, const std::function<void(App&)>& launch) {
  loop_->Show();
  // Runs after Show has measured the window, so Screen already has its pixel size.
  launch(app);
  loop_->Run(app);
}

std::filesystem::path UserDataFolder(const std::string& program) {
  // SDL creates the folder if it is missing.
  const SdlPtr<char> folder(SDL_GetPrefPath(nullptr, program.c_str()));
  if (!folder) FailWithSdlError("cannot write to the user's data folder");
  return folder.get();
}

}  // namespace kalvora
