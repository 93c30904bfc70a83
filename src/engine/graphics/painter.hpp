// Draws the running App's frames with a renderer: the board, then the interface over it, between
// bars where the window has another shape than the screen.
#pragma once

#include "engine/base/object.hpp"
#include "engine/graphics/atlas.hpp"
#include "engine/graphics/draw_list.hpp"

namespace kalvora {

class Painter {
 public:
  explicit Painter(Renderer& renderer)
      : renderer_(renderer), atlas_(renderer), list_(renderer, atlas_) {}

  // Answers how many draw calls the frame took.
  int DrawFrame();

 private:
  Renderer& renderer_;
  Atlas atlas_;
  DrawList list_;
  Owner app_;  // Whose pictures the atlas holds.
};

}  // namespace kalvora
