/*
 * Reads the wishes for a node's size and, when switched on or off, marks the layouts on the node
 * and its parent dirty, since the digest they compare does not cover these fields.
 */
#include "engine/ui/layout_element.hpp"

#include "engine/templates/binder.hpp"

namespace kalvora {

void LayoutElement::Bind(Binder& binder) {
  binder.Read("width", preferred.x);
  binder.Read("height", preferred.y);
  binder.Read("minWidth", min.x);
  binder.Read("minHeight", min.y);
  binder.Read("maxWidth", max.x);
  binder.Read("maxHeight", max.y);
  binder.Read("flexible", flexible);
  binder.Read("ignore", ignore);
}

void LayoutElement::OnEnable() { MarkLayoutDirty(node()); }

void LayoutElement::OnDisable() { MarkLayoutDirty(node()); }

}  // namespace kalvora
