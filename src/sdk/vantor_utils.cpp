// VantorUtils: countdown texts and the comparison of numbers.
#include "sdk/vantor_utils.hpp"

#include <cmath>

#include "engine/base/strings.hpp"
#include "engine/localization/localization.hpp"

namespace kalvora {
namespace {

namespace chrono = std::chrono;

// A shorter countdown shows its clock alone.
constexpr chrono::days kFewestDaysShown{2};

std::string DaysText(chrono::seconds left) {
  return FillIn(Localization::Translate("Days"), chrono::floor<chrono::days>(left).count());
}

std::string ClockText(chrono::seconds left) {
  const chrono::hh_mm_ss clock{left % chrono::days{1}};
  return fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count());
}

}  // namespace

std::optional<std::string> VantorUtils::CountDownTimeString(DateTime dateTime) {
  const chrono::seconds left = dateTime - LocalNow();
  // An end that is exactly now has already come, so zero seconds give nothing and not a clock of
  // zeros.
  if (left <= left.zero()) return std::nullopt;
  if (left < kFewestDaysShown) return ClockText(left);
  // With 50 hours left, the days text is filled with 2 and the clock shows the remaining 02:00:00.
  return DaysText(left) + "  " + ClockText(left);
}

std::optional<std::string> VantorUtils::CountDownTimeShortString(DateTime dateTime) {
  const chrono::seconds left = dateTime - LocalNow();
  // Covers a date that has come as well, for which the long form gives nothing.
  if (left < kFewestDaysShown) return CountDownTimeString(dateTime);
  return DaysText(left);
}

bool VantorUtils::equalDouble(double a, double b) {
  constexpr double kTolerance = 0.000001;
  // The tolerance is absolute: 1.0 equals 1.0000005 but not 1.000002. A NaN equals nothing, not
  // even itself.
  return std::abs(a - b) < kTolerance;
}

}  // namespace kalvora
