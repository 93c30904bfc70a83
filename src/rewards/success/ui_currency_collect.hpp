// A burst of coin icons that rest for a moment and then fly to a counter.
//
// Attributes: minIcon and maxIcon, maxCurrency (the amount that is worth maxIcon icons), range (the
// burst's radius), and the seconds timeToBoom, timeToStop and timeToCollect. Link: iconTemplate.
#pragma once

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class Image;
class Sprite;

class UICurrencyCollect final : public Component {
 public:
  // `to` is in screen space. Does nothing while a fly runs.
  void BoombToCollectCurrency(int count, Vec2 to);
  // Removes the icons at once.
  void StopAni();
  bool isPlaying() const { return ani.IsRunning(); }

  const Sprite* sprite() const;
  void SetSprite(const Sprite* sprite);

  // Where the icons come from, in this node's space: its pivot, unless it is set after the start.
  Vec2 startPos() const { return _startPos; }
  void SetStartPos(Vec2 position) { _startPos = position; }

 private:
  void Bind(Binder& binder) override;
  void Start() override;

  int IconCount(int count) const;
  Node& MakeIcon();
  Routine Fly(int iconCount, Vec2 to);

  int maxIcon = 1;
  int minIcon = 1;
  int maxCurrency = 1;
  float range = 0;
  float timeToBoom = 0;
  float timeToStop = 0;
  float timeToCollect = 0;
  Ref<Image> iconTemplate;

  RoutineHandle ani;
  Ref<Node> parentOfCurrency;
  Vec2 _startPos;
};

}  // namespace kalvora
