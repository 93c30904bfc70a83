#include "engine/sdl/screenshot.hpp"

#include "engine/app/screen.hpp"
#include "engine/graphics/bitmap.hpp"
#include "engine/graphics/painter.hpp"
#include "engine/sdl/sdl_renderer.hpp"

namespace kalvora {
namespace {

// It is left running until the process ends, and OpenGL loaded: the graphics driver is slow to load
// again, and leaks its caches whenever it is unloaded.
void StartOffscreenVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Nobody reads SDL's events here, so it must not turn Ctrl+C into one.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailWithSdlError("cannot draw without a window");
  SDL_GL_LoadLibrary(nullptr);  // Where there is none, the software renderer stands in.
}

}  // namespace

struct Screenshot::Stage {
  SdlRenderer renderer{"Screenshot", {1, 1}, 0};
  Painter painter{renderer};
};

Screenshot::Screenshot() = default;
Screenshot::~Screenshot() = default;

Bitmap Screenshot::Take() {
  if (!stage_) {
    StartOffscreenVideo();
    stage_ = std::make_unique<Stage>();
  }
  stage_->renderer.DrawOffScreen(Screen::PixelSize());
  drawCalls_ = stage_->painter.DrawFrame();
  return stage_->renderer.ReadBack();
}

void Screenshot::Save(const std::filesystem::path& pngFile) { WritePng(pngFile, Take()); }

}  // namespace kalvora
