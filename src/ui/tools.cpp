#include "ui/tools.hpp"

#include <charconv>

#include "engine/base/strings.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/localization/localization.hpp"
#include "engine/time/time.hpp"
#include "ui/ports.hpp"

namespace kalvora {
namespace {

constexpr int kDefaultDecimals = 2;
constexpr int kMaxDecimals = 7;  // More would be noise to a player.
constexpr int kSecondsPerMinute = 60;

struct Separators {
  char group;
  char decimal;
};

Separators CurrentSeparators() {
  const std::string& language = Localization::Language();
  const bool swapped = language == "Indon" || language == "Brazilian Portuguese";
  return swapped ? Separators{'.', ','} : Separators{',', '.'};
}

// The digits of a number without its sign.
struct Digits {
  std::string whole;
  std::string fraction;
};

// The shortest digits that read back as this number, so that 1.005 counts as the half it was
// written as, and not as the double just below it.
Digits ShortestDigits(double magnitude) {
  char buffer[512];  // Room for the longest double written out in full.
  const char* end =
      std::to_chars(std::begin(buffer), std::end(buffer), magnitude, std::chars_format::fixed).ptr;
  const auto parts = Split({buffer, end}, '.');
  return {std::string(parts[0]), std::string(parts.size() > 1 ? parts[1] : "")};
}

// Adds one to the last digit, and says whether that carries over the first.
bool Increment(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (++*digit <= '9') return false;
    *digit = '0';
  }
  return true;
}

Digits RoundHalfUp(Digits digits, std::size_t decimals) {
  const bool up = digits.fraction.size() > decimals && digits.fraction[decimals] >= '5';
  digits.fraction.resize(decimals, '0');
  if (up && Increment(digits.fraction) && Increment(digits.whole))
    digits.whole = '1' + digits.whole;
  return digits;
}

std::string Written(const Digits& digits, bool negative) {
  const Separators separators = CurrentSeparators();
  const bool isZero = (digits.whole + digits.fraction).find_first_not_of('0') == std::string::npos;
  std::string text = negative && !isZero ? "-" : "";
  for (std::size_t i = 0; i < digits.whole.size(); ++i) {
    if (i > 0 && (digits.whole.size() - i) % 3 == 0) text += separators.group;
    text += digits.whole[i];
  }
  if (!digits.fraction.empty()) text += separators.decimal + digits.fraction;
  return text;
}

}  // namespace

std::string Tools::OnValueThousandBits(double n, bool keepDecimals) {
  if (!std::isfinite(n)) n = 0;
  const int decimals = std::clamp(CashDecimals().value_or(kDefaultDecimals), 0, kMaxDecimals);
  Digits digits = RoundHalfUp(ShortestDigits(std::abs(n)), static_cast<std::size_t>(decimals));
  if (!keepDecimals) digits.fraction.clear();
  return Written(digits, n < 0);
}

std::string Tools::OnValueThousandBits(double n, int decimals) {
  return OnValueThousandBits(n, decimals > 0);
}

std::string Tools::OnValueThousandBits(int n) {
  return Written({std::to_string(std::abs(std::int64_t{n})), ""}, n < 0);
}

std::string Tools::ConvertSecondsToTimeString(int seconds) {
  return fmt::format("{}:{}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

Vec2 Tools::ScreenPosToWorldPos(const Camera& camera, Vec2 screenPoint) {
  return camera.ScreenToWorld(screenPoint);
}

Routine Tools::FlyToPos(Ref<Node> object, Vec2 target, float seconds) {
  if (!object) co_return;
  const Vec2 start = object->transform().Position();
  for (float elapsed = 0; object && elapsed < seconds;) {
    elapsed += Time::Delta();
    object->transform().SetPosition(elapsed < seconds ? Lerp(start, target, elapsed / seconds)
                                                      : target);
    co_await NextFrame{};
  }
}

}  // namespace kalvora
