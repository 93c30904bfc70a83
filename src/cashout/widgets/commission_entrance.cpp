/*
 * Checks each tap against a fixed sequence and, once the last one fits, opens the host's tools if
 * an online switch allows it. The count of matching taps is also the index of the tap expected
 * next.
 */
#include "cashout/widgets/commission_entrance.hpp"

#include "engine/base/log.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/toggle.hpp"
#include "sdk/online/static_online_params.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora {
namespace {

constexpr float kGestureSeconds = 5;

void OpenTools() {
  if (!VantorUtils::On(StaticOnlineParams::openCommissionEntrance)) return Log::Info("没有开入口");
  Log::Info("调用");
  VantorUtils::OpenCommissionEntrance();
}

}  // namespace

void CommissionEntrance::Bind(Binder& binder) {
  binder.Link("togFirst", togFirst);
  binder.Link("togSecond", togSecond);
}

void CommissionEntrance::OnCreate() {
  togFirst->onValueChanged.Subscribe(this, &CommissionEntrance::TogFirst);
  togSecond->onValueChanged.Subscribe(this, &CommissionEntrance::TogSecond);
}

void CommissionEntrance::ResetCount() {
  clickCount = 0;
  timer.Cancel();
}

void CommissionEntrance::StartClick() {
  timer = Timer::After(kGestureSeconds, {this, &CommissionEntrance::OnTimeOver});
}

void CommissionEntrance::Step(Side tapped) {
  using enum Side;
  constexpr std::array kGesture{first, first, second, second, first};
  // A wrong tap does not begin a new try: a third `first` in a row only clears the count.
  if (tapped != kGesture[clickCount]) return ResetCount();
  if (clickCount == 0) StartClick();
  if (++clickCount < kGesture.size()) return;
  // The count is now 5, past the end of kGesture, so it must be cleared before another tap.
  ResetCount();
  OpenTools();
}

}  // namespace kalvora
