// Where everything visible is drawn to. It takes quads in the order in which they cover each
// other, finds their pictures in the atlas and hands them to the renderer in as few calls as it
// can: only a change of the clip rectangle ends a batch.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/mesh.hpp"
#include "engine/graphics/renderer.hpp"

namespace kalvora {

class Atlas;

struct DrawStyle {
  Color tint;                // Multiplies the vertices' colours; its alpha is the opacity.
  std::optional<Rect> clip;  // In screen space.
};

class DrawList {
 public:
  DrawList(Renderer& renderer, Atlas& atlas) : renderer_(renderer), atlas_(atlas) {}

  // `toScreen` takes the quads' positions to screen space. Their uvs must stay within 0 to 1.
  void Add(std::span<const Quad> quads, const Affine& toScreen, const DrawStyle& style = {});
  void Add(const Quad& quad, const Affine& toScreen, const DrawStyle& style = {}) {
    Add({&quad, 1}, toScreen, style);
  }

  // For the painter of a frame. End answers how many draw calls the frame took.
  void Begin();
  int End();

 private:
  Rect PlaceInAtlas(const Picture* picture, int detail);
  void Append(const Quad& inPixels, const Rect& place, const DrawStyle& style);
  void Flush();

  Renderer& renderer_;
  Atlas& atlas_;
  Affine screenToPixels_;
  Rect screen_;

  // The batch that is being gathered.
  std::vector<RenderVertex> vertices_;
  std::vector<int> indices_;
  PixelRect clip_;

  int drawCalls_ = 0;
};

}  // namespace kalvora
