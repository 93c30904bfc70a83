// A component with an opacity, from 0 to 1, that tweens and clips can move.
#pragma once

namespace kalvora {

class Fadeable {
 public:
  virtual float Alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;

 protected:
  ~Fadeable() = default;
};

}  // namespace kalvora
