/*
 * Swaps an image's sprite for one loaded by path.
 */
#include "cashout/exchange/item_icon.hpp"

#include "engine/graphics/sprite.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/image.hpp"

namespace kalvora {

void ItemIcon::SetData(std::string_view iconname) {
  SetPath(fmt::format("Exchange/icon/{}", iconname));
}

void ItemIcon::SetPath(std::string_view path) {
  // Kept before the first swap, so that a later miss brings back the template's sprite and not the
  // previous prize's.
  if (!standIn_) standIn_ = m_icon->sprite();
  const Sprite* picture = LoadSprite(path);
  m_icon->SetSprite(picture ? picture : standIn_);
}

void ItemIcon::Bind(Binder& binder) { binder.Link("m_icon", m_icon); }

}  // namespace kalvora
