// The curves along which a CountingNumber counts. Each gives the amount to add to the start value
// after so many seconds.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace kalvora {

// For whole numbers. The amount is cut towards zero, and is wide enough for any two ints.
class ChangeTypeBase {
 public:
  ChangeTypeBase(int startNum, int targetNum, float duration)
      : startNum(startNum), targetNum(targetNum), duration(duration) {}
  virtual ~ChangeTypeBase() = default;

  // `time` lies between 0 and the duration.
  virtual std::int64_t ChangeText(double time) const = 0;

 protected:
  double ShareOfTime(double time) const { return time / duration; }
  std::int64_t ShareOfWay(double share) const {
    return static_cast<std::int64_t>(share * (static_cast<double>(targetNum) - startNum));
  }

 private:
  int startNum;
  int targetNum;
  float duration;
};

class LinearType final : public ChangeTypeBase {
 public:
  using ChangeTypeBase::ChangeTypeBase;
  std::int64_t ChangeText(double time) const override { return ShareOfWay(ShareOfTime(time)); }
};

// Starts slowly and speeds up.
class EaseinType final : public ChangeTypeBase {
 public:
  using ChangeTypeBase::ChangeTypeBase;
  std::int64_t ChangeText(double time) const override {
    return ShareOfWay(ShareOfTime(time) * ShareOfTime(time));
  }
};

// Starts fast and slows down.
class EaseoutType final : public ChangeTypeBase {
 public:
  using ChangeTypeBase::ChangeTypeBase;
  std::int64_t ChangeText(double time) const override {
    return ShareOfWay(std::sin(ShareOfTime(time) * std::numbers::pi / 2));
  }
};

// EaseinType for amounts with fractions.
struct EaseinTypeF {
  double startNum = 0;
  double targetNum = 0;
  float duration = 0;

  double ChangeText(double time) const {
    const double share = time / duration;
    return share * share * (targetNum - startNum);
  }
};

}  // namespace kalvora
