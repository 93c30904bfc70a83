// Something that the interface draws in its node's rectangle. A subclass supplies the mesh, which
// is built only when it is needed and kept until the graphic or its rectangle changes.
#pragma once

#include "engine/animation/fadeable.hpp"
#include "engine/graphics/mesh.hpp"
#include "engine/ui/widget.hpp"

namespace kalvora {

class Graphic : public Widget, public Fadeable {
 public:
  // Whether it stops the pointer. One that is itself a ClickHandler always does.
  bool raycastTarget = true;

  Color color() const { return color_; }
  void SetColor(Color color);
  float Alpha() const override { return color_.a; }
  void SetAlpha(float alpha) override { SetColor(color_.WithAlpha(alpha)); }

  // In the node's own space, with the node's mesh effects applied.
  const Mesh& mesh();
  // Has the mesh built anew when it is next needed.
  virtual void SetMeshDirty() { meshDirty_ = true; }

  bool CatchesPointer() const override;

 protected:
  // color, raycastTarget
  void Bind(Binder& binder) override;
  // The mesh step: fills the empty mesh for transform().LocalRect(), in color().
  virtual void BuildMesh(Mesh& mesh) = 0;
  // After the mesh effects, for quads that those are not to count.
  virtual void FinishMesh(Mesh&) {}

 private:
  Color color_;
  Mesh mesh_;
  Rect meshRect_;
  bool meshDirty_ = true;
};

// Reworks the mesh of the Graphic on its node while it is running.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(Mesh& mesh) = 0;

 protected:
  void OnEnable() override { SetMeshDirty(); }
  void OnDisable() override { SetMeshDirty(); }
  // To be called when a setting of the effect changes.
  void SetMeshDirty();
};

}  // namespace kalvora
