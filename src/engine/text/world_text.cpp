#include "engine/text/world_text.hpp"

#include "engine/graphics/draw_list.hpp"
#include "engine/templates/binder.hpp"

namespace kalvora {

void WorldText::SetText(std::string_view text) {
  block_.SetText(text);
  mesh_.clear();
}

void WorldText::Draw(DrawList& list) {
  // Opacity is left to the tint, so that a fading text keeps its mesh.
  if (mesh_.empty() || meshColor_ != color.WithAlpha(1)) {
    meshColor_ = color.WithAlpha(1);
    mesh_.clear();
    block_.AddGlyphs({}, meshColor_, mesh_);
    block_.AddEffects(mesh_);
  }
  list.Add(mesh_, UprightToScreen(), {.tint = kWhite.WithAlpha(color.a)});
}

void WorldText::Bind(Binder& binder) {
  Drawable::Bind(binder);
  binder.Read("color", color);

  TextStyle style;
  style.Read(binder);
  block_.SetStyle(style);

  std::string text;
  if (binder.Read("text", text)) SetText(text);
}

}  // namespace kalvora
