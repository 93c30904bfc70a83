/*
 * Scrolls two copies of a sprite that stay exactly one width apart, so that one fills the space
 * the other leaves. Init places one copy on the node and the other a width upstream; Move then
 * shifts both each frame and sends a copy that has left back to the rear.
 */
#include "ui/widgets/cpt_lun_bo.hpp"

#include "engine/graphics/sprite.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/image.hpp"

namespace kalvora {

void CptLunBo::Init() {
  Clear();
  child01 = &MakeCopy("child01");
  child02 = &MakeCopy("child02");
  if (dir == DirType::toRight) {
    // sizeX() measures child01, so the copies must exist before either is placed.
    child01->transform().anchoredPosition.x = -sizeX();
  } else {
    child02->transform().anchoredPosition.x = sizeX();
  }
}

void CptLunBo::Clear() {
  if (child01) child01->Destroy();
  if (child02) child02->Destroy();
}

void CptLunBo::Move() {
  if (!child01 || !child02) return;
  const float direction = dir == DirType::toRight ? 1 : -1;
  for (Node* copy : {child01.get(), child02.get()}) {
    float& x = copy->transform().anchoredPosition.x;
    x += direction * speed;
    // Jumps two widths back and keeps the overshoot: with a width of 300, a copy moving right that
    // reaches 301 goes on at -299.
    if (direction * x >= sizeX()) x -= direction * 2 * sizeX();
  }
}

float CptLunBo::sizeX() const { return child01 ? child01->transform().Size().x : 0; }

void CptLunBo::Bind(Binder& binder) {
  binder.Require("sprite", sprite);
  binder.Read("speed", speed);
  binder.Read("dir", dir);
}

Node& CptLunBo::MakeCopy(std::string name) const {
  Node& copy = Node::Create(std::move(name), &node());
  Transform& place = copy.transform();
  place.pivot = place.anchorMin = place.anchorMax = {dir == DirType::toRight ? 1.0f : 0.0f, 0.5f};
  Image& image = copy.Add<Image>();
  image.SetSprite(sprite);
  image.SetNativeSize();
  return copy;
}

}  // namespace kalvora
