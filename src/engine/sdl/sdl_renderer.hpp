// The Renderer on SDL_RenderGeometry, with the window that it draws to. It takes the graphics card
// where there is one, and otherwise SDL's software renderer, which draws more coarsely.
#pragma once

#include "engine/graphics/renderer.hpp"
#include "engine/sdl/sdl.hpp"

namespace kalvora {

class SdlRenderer final : public Renderer {
 public:
  // SDL's video must be running. The window is hidden at first. Throws a std::runtime_error.
  SdlRenderer(const char* title, SDL_Point size, Uint32 windowFlags);

  SDL_Window* window() const { return window_.get(); }

  // The size of what is drawn to.
  Vec2 PixelSize() const;
  // Draws to a picture of that size from now on, and no longer to the window.
  void DrawOffScreen(Vec2 pixels);
  void Present();

  bool IsPremultiplied() const override { return blendMode_ != SDL_BLENDMODE_BLEND; }
  std::unique_ptr<Texture> CreateTexture(int width, int height) override;
  void Clear(Color color) override;
  void DrawTriangles(Texture& texture, std::span<const RenderVertex> vertices,
                     std::span<const int> indices, const PixelRect& clip) override;
  Bitmap ReadBack() override;

 private:
  SdlPtr<SDL_Texture> MakeTexture(SDL_TextureAccess access, int width, int height) const;

  SdlPtr<SDL_Window> window_;
  SdlPtr<SDL_Renderer> renderer_;
  SdlPtr<SDL_Texture> offScreen_;
  SDL_BlendMode blendMode_;
};

}  // namespace kalvora
