// Puts the crate's two walls just inside the screen's edges, and shows the aim line under the held
// fruit while the player's finger is down.
#pragma once

#include "engine/base/object.hpp"

namespace kalvora {

class Camera;
class FruitManager;
class Node;

class LineManager final {
 public:
  void Init(Node& world, FruitManager& fruitManager);
  void UpdateAimlineHandle();
  void UpdateWarninglineHandle();

 private:
  void BorderLineSimpleAdaptScreen();
  bool IsAiming() const;
  void UpdateAimlinePos();

  Ref<FruitManager> m_FruitManager;
  Ref<Camera> m_MainCamera;
  Ref<Node> m_BorderLine_Left;
  Ref<Node> m_BorderLine_Right;
  Ref<Node> m_Aimline;
  Ref<Node> m_Warningline;
};

}  // namespace kalvora
