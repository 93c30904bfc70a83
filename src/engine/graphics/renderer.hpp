// What the engine asks of a graphics library: textures and triangles. Positions are in pixels from
// the top left.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/graphics/mesh.hpp"

namespace kalvora {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct RenderVertex {
  Vec2 pixel;
  std::array<std::uint8_t, 4> color;
  Vec2 uv;  // (0, 0) is the texture's top left.
};

// Must be destroyed before its renderer.
class Texture {
 public:
  virtual ~Texture() = default;

  // Copies the bitmap in with its top left corner at (x, y).
  virtual void Write(int x, int y, const Bitmap& bitmap) = 0;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Whether textures and vertices are to have their colours multiplied by their alpha. Without
  // that, scaled edges darken a little.
  virtual bool IsPremultiplied() const = 0;

  // Filtered linearly. What it holds is undefined until written.
  virtual std::unique_ptr<Texture> CreateTexture(int width, int height) = 0;

  virtual void Clear(Color color) = 0;
  // One draw call.
  virtual void DrawTriangles(Texture& texture, std::span<const RenderVertex> vertices,
                             std::span<const int> indices, const PixelRect& clip) = 0;
  // What has been drawn since the last Clear.
  virtual Bitmap ReadBack() = 0;
};

}  // namespace kalvora
