// A banner that scrolls without end: two copies of a sprite take turns in passing through the
// node, which a Mask should clip.
//
// Attributes: sprite, speed (1, in units a frame), dir (toRight).
#pragma once

#include <string>

#include "engine/base/enum_names.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class Sprite;

class CptLunBo final : public Component {
 public:
  enum class DirType { toLeft, toRight };
  friend constexpr auto EnumNames(DirType) { return std::array{"toLeft", "toRight"}; }

  // Makes the two copies anew, at their starting places.
  void Init();
  void Clear();
  void Move();
  // The width of one copy; 0 without them.
  float sizeX() const;

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override { Init(); }
  void Update() override { Move(); }

  Node& MakeCopy(std::string name) const;

  float speed = 1;
  const Sprite* sprite = nullptr;
  DirType dir = DirType::toRight;
  Ref<Node> child01;
  Ref<Node> child02;
};

}  // namespace kalvora
