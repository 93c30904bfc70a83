/*
 * Builds a graphic's mesh on request and caches it. The order is fixed: BuildMesh, then the node's
 * running effects in component order, then FinishMesh.
 */
#include "engine/ui/graphic.hpp"

#include "engine/templates/binder.hpp"
#include "engine/ui/pointer.hpp"

namespace kalvora {

void Graphic::SetColor(Color color) {
  if (color_ == color) return;
  color_ = color;
  SetMeshDirty();
}

const Mesh& Graphic::mesh() {
  const Rect rect = transform().LocalRect();
  // Comparing the rectangle catches a resize even when nothing has called SetMeshDirty.
  if (!meshDirty_ && rect == meshRect_) return mesh_;

  meshRect_ = rect;
  mesh_.clear();
  BuildMesh(mesh_);
  for (const auto& component : node().components()) {
    auto* effect = dynamic_cast<MeshEffect*>(component.get());
    if (effect && effect->IsRunning()) effect->ModifyMesh(mesh_);
  }
  FinishMesh(mesh_);
  meshDirty_ = false;
  return mesh_;
}

bool Graphic::CatchesPointer() const {
  return raycastTarget || dynamic_cast<const ClickHandler*>(this);
}

void Graphic::Bind(Binder& binder) {
  binder.Read("color", color_);
  binder.Read("raycastTarget", raycastTarget);
}

void MeshEffect::SetMeshDirty() {
  // An effect may sit on a node that has no Graphic; there is then nothing to rebuild.
  if (Graphic* graphic = node().Get<Graphic>()) graphic->SetMeshDirty();
}

}  // namespace kalvora
