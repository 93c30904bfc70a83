#include "engine/graphics/painter.hpp"

#include "engine/base/app_state.hpp"
#include "engine/graphics/drawable.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/interface.hpp"

namespace kalvora {
namespace {

constexpr Color kBarColor = Color::FromBytes(0x2e, 0x1a, 0x11);

}  // namespace

int Painter::DrawFrame() {
  // A new App's pictures may lie at the addresses of the last one's.
  if (!app_) atlas_.Clear();
  app_ = AppOwner();

  renderer_.Clear(kBarColor);
  list_.Begin();
  if (!Canvas::Curtain()) Drawable::DrawAll(list_);
  DrawInterface(list_);
  return list_.End();
}

}  // namespace kalvora
