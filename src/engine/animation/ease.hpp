// The curves along which tweens and keyframes move. "In" starts slowly and "Out" ends slowly;
// Back and Elastic overshoot.
#pragma once

#include <array>

namespace kalvora {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  OutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  OutElastic,
  OutBounce
};

constexpr auto EnumNames(Ease) {
  return std::array{"Linear",    "InQuad", "OutQuad", "OutCubic",   "InSine",   "OutSine",
                    "InOutSine", "InBack", "OutBack", "OutElastic", "OutBounce"};
}

// The share of the way that is covered at a share of the time: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float time);

}  // namespace kalvora
