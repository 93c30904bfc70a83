// A text on the board, such as the points that rise from a merge. It is aligned to its node's
// position and takes the room it needs. Its style's lengths are in screen units, as in the
// interface.
//
// Attributes: text, color (white), those of TextStyle and of Drawable.
#pragma once

#include <string>
#include <string_view>

#include "engine/animation/fadeable.hpp"
#include "engine/graphics/drawable.hpp"
#include "engine/text/text_block.hpp"

namespace kalvora {

class WorldText : public Drawable, public Fadeable {
 public:
  Color color;  // Its opacity also fades the outline and the shadow.

  const std::string& text() const { return block_.text(); }
  void SetText(std::string_view text);

  float Alpha() const override { return color.a; }
  void SetAlpha(float alpha) override { color.a = alpha; }

  void Draw(DrawList& list) override;

 protected:
  void Bind(Binder& binder) override;

 private:
  TextBlock block_;
  Mesh mesh_;
  Color meshColor_;
};

}  // namespace kalvora
