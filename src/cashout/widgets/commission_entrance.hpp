// The hidden way to the host's tools. Two unmarked toggles are tapped in the order first, first,
// second, second, first, all within five seconds.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/time/timer.hpp"

namespace kalvora {

class Toggle;

class CommissionEntrance final : public Component {
 public:
  // Forgets the taps so far.
  void ResetCount();

 private:
  enum class Side { first, second };

  void Bind(Binder& binder) override;
  void OnCreate() override;
  void OnDisable() override { ResetCount(); }

  void Step(Side tapped);

  Ref<Toggle> togFirst;
  Ref<Toggle> togSecond;
  std::size_t clickCount = 0;
  Timer timer;
};

}  // namespace kalvora
