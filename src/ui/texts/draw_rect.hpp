// A debugging overlay that paints rectangles on the screen, such as the boxes of links. It goes on
// a node below a Canvas.
#pragma once

#include <vector>

#include "engine/ui/graphic.hpp"

namespace kalvora {

// Two opposite corners, in screen space.
struct RectToDrawInfo {
  Vec2 startPoint;
  Vec2 endPoint;
};

class DrawRect : public Graphic {
 public:
  DrawRect() { raycastTarget = false; }

  // The one that was created last, if it is still there.
  static DrawRect* Instance();

  void SetDrawInfo(std::vector<RectToDrawInfo> list);

 protected:
  void OnCreate() override;
  void BuildMesh(Mesh& mesh) override;

 private:
  void LateUpdate() override;
  void Draw(Vec2 start, Vec2 end, Mesh& mesh) const;

  std::vector<RectToDrawInfo> rectToDrawInfos;
};

}  // namespace kalvora
