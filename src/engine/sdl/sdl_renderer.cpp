/*
 * Draws textured triangles through SDL into a window or, after DrawOffScreen, into a texture in
 * its place. The constructor makes the window, then its renderer, then picks the blend mode that
 * CreateTexture gives to textures. The render target is state of the SDL renderer, so drawing,
 * PixelSize and ReadBack all follow it.
 */
#include "engine/sdl/sdl_renderer.hpp"

#include "engine/base/strings.hpp"
#include "engine/sdl/surface.hpp"

namespace kalvora {
namespace {

// Must be destroyed before the SDL renderer, which frees its remaining textures along with itself.
class SdlTexture final : public Texture {
 public:
  explicit SdlTexture(SdlPtr<SDL_Texture> handle) : handle_(std::move(handle)) {}

  SDL_Texture* handle() const { return handle_.get(); }

  void Write(int x, int y, const Bitmap& bitmap) override {
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(handle(), &area, bitmap.pixels.data(), PitchOf(bitmap));
  }

 private:
  SdlPtr<SDL_Texture> handle_;
};

SDL_BlendMode BestBlendMode(SDL_Renderer* renderer) {
  // Adds the source as it is and dims only what lies beneath. White at half opacity, stored as
  // 0.5, over a grey of 0.4 gives 0.5 + 0.4 * 0.5 = 0.7.
  const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // Setting the mode is also the test for it, since SDL refuses a mode that the driver lacks.
  // IsPremultiplied tells callers which one was chosen.
  const bool supported = SDL_SetRenderDrawBlendMode(renderer, premultiplied) == 0;
  return supported ? premultiplied : SDL_BLENDMODE_BLEND;
}

}  // namespace

SdlRenderer::SdlRenderer(const char* title, SDL_Point size, Uint32 windowFlags) {
  // Asking for OpenGL at once spares SDL making the window a second time for the renderer.
  for (const Uint32 graphics : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, windowFlags | graphics | SDL_WINDOW_HIDDEN));
    if (window_) break;
  }
  if (!window_) FailWithSdlError("cannot open a window");

  renderer_.reset(SDL_CreateRenderer(window(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) FailWithSdlError("cannot start a graphics driver");
  blendMode_ = BestBlendMode(renderer_.get());
}

Vec2 SdlRenderer::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlRenderer::DrawOffScreen(Vec2 pixels) {
  // Until there is an off-screen texture, PixelSize gives the window's size, so a match alone does
  // not mean that the target is set.
  if (offScreen_ && pixels == PixelSize()) return;
  offScreen_ = MakeTexture(SDL_TEXTUREACCESS_TARGET, SaturatingCast<int>(pixels.x),
                           SaturatingCast<int>(pixels.y));
  if (SDL_SetRenderTarget(renderer_.get(), offScreen_.get()) != 0) {
    // Without this, the next call of the same size could return early as though the target were in
    // place.
    offScreen_.reset();
    FailWithSdlError("cannot draw off the screen");
  }
}

void SdlRenderer::Present() { SDL_RenderPresent(renderer_.get()); }

std::unique_ptr<Texture> SdlRenderer::CreateTexture(int width, int height) {
  SdlPtr<SDL_Texture> texture = MakeTexture(SDL_TEXTUREACCESS_STATIC, width, height);
  SDL_SetTextureBlendMode(texture.get(), blendMode_);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return std::make_unique<SdlTexture>(std::move(texture));
}

void SdlRenderer::Clear(Color color) {
  // Adding a half rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128, and 1 becomes 255.5,
  // cut to 255.
  const auto toByte = [](float value) { return static_cast<Uint8>(Clamp01(value) * 255 + 0.5f); };
  SDL_SetRenderDrawColor(renderer_.get(), toByte(color.r), toByte(color.g), toByte(color.b),
                         toByte(color.a));
  SDL_RenderClear(renderer_.get());
}

void SdlRenderer::DrawTriangles(Texture& texture, std::span<const RenderVertex> vertices,
                                std::span<const int> indices, const PixelRect& clip) {
  if (clip.width <= 0 || clip.height <= 0) return;
  const SDL_Rect area{clip.x, clip.y, clip.width, clip.height};
  // The clip stays set after this call, but does not limit Clear, as SDL_RenderClear ignores it.
  SDL_RenderSetClipRect(renderer_.get(), &area);

  constexpr int kStride = sizeof(RenderVertex);
  // There must be at least one vertex. Position, colour and texture coordinates are interleaved,
  // so SDL gets a pointer to each in the first vertex and steps by the size of a whole one.
  const RenderVertex& first = vertices.front();
  SDL_RenderGeometryRaw(renderer_.get(), static_cast<SdlTexture&>(texture).handle(), &first.pixel.x,
                        kStride, reinterpret_cast<const SDL_Color*>(first.color.data()), kStride,
                        &first.uv.x, kStride, static_cast<int>(vertices.size()), indices.data(),
                        static_cast<int>(indices.size()), sizeof(int));
}

// When drawing to the window, call this before Present, after which SDL no longer vouches for the
// contents.
Bitmap SdlRenderer::ReadBack() {
  const Vec2 size = PixelSize();
  Bitmap bitmap = BlankBitmap(static_cast<int>(size.x), static_cast<int>(size.y));
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, kBitmapFormat, bitmap.pixels.data(),
                           PitchOf(bitmap)) != 0) {
    FailWithSdlError("cannot read the drawn picture");
  }
  return bitmap;
}

SdlPtr<SDL_Texture> SdlRenderer::MakeTexture(SDL_TextureAccess access, int width,
                                             int height) const {
  SdlPtr<SDL_Texture> texture(
      SDL_CreateTexture(renderer_.get(), kBitmapFormat, access, width, height));
  if (!texture) FailWithSdlError(fmt::format("cannot make a texture of {}x{}", width, height));
  return texture;
}

}  // namespace kalvora
