// The one texture from which everything is drawn. Sprites and glyphs move in when they are first
// shown, at the detail at which they are shown. When it is full it is emptied, so that only what is
// still shown comes back, and it outgrows its usual size only if that does not help.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/renderer.hpp"

namespace kalvora {

class Atlas {
 public:
  explicit Atlas(Renderer& renderer);

  Texture& texture() const { return *texture_; }

  // Where the picture is, in texture coordinates; without a picture, a patch of white. Nothing if
  // there is no room for it.
  std::optional<Rect> Find(const Picture* picture, int detail);

  // After this the next Find succeeds. Whatever was found before must have been drawn.
  void MakeRoom();
  // Forgets all pictures.
  void Clear();

  void CountFrame() { ++frame_; }

 private:
  void Resize(int width, int height);
  std::optional<PixelRect> Reserve(int width, int height);

  Renderer& renderer_;
  std::unique_ptr<Texture> texture_;
  int width_ = 0;
  int height_ = 0;
  std::vector<int> skyline_;  // For each narrow column, how many rows from the top are taken.
  std::map<std::pair<const Picture*, int>, Rect> places_;
  std::int64_t frame_ = 0;
  std::optional<std::int64_t> lastFullFrame_;
};

}  // namespace kalvora
