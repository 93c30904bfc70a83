// An image for the fill of a bar. A sliced sprite is drawn as wide as its fill amount says with
// both end caps whole, and the caps narrow only when there is no room for them.
#pragma once

#include "engine/ui/image.hpp"

namespace kalvora {

class ChildImage final : public Image {
 private:
  void BuildMesh(Mesh& mesh) override;
};

}  // namespace kalvora
