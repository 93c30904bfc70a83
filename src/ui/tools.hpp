// The one formatter of the money and counts that the game shows, and two small screen operations.
#pragma once

#include <string>

#include "core/singleton.hpp"
#include "engine/base/math.hpp"

namespace kalvora {

class Camera;

class Tools final : public Vantor::VantorSingleComponent<Tools> {
 public:
  // An amount grouped by thousands, with the current language's separators. It is rounded to as
  // many decimals as the server prescribes, and only then cut off if they are not kept.
  // In double precision, so that every amount reads as the server sent it.
  static std::string OnValueThousandBits(double n, bool keepDecimals);
  // Keeps the decimals if `decimals` is positive; their number is still the server's.
  static std::string OnValueThousandBits(double n, int decimals);
  // A whole count.
  static std::string OnValueThousandBits(int n);

  // Minutes and seconds without leading zeros: 65 gives "1:5".
  static std::string ConvertSecondsToTimeString(int seconds);

  static Vec2 ScreenPosToWorldPos(const Camera& camera, Vec2 screenPoint);

  // Moves a node to a world position at an even pace. It ends early if the node is destroyed.
  static Routine FlyToPos(Ref<Node> object, Vec2 target, float seconds);
};

}  // namespace kalvora
