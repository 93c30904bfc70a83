#include "ui/widgets/counting_number.hpp"

#include <numbers>

#include "engine/templates/binder.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/text.hpp"
#include "ui/tools.hpp"

namespace kalvora {
namespace {

// The share of the way that is done after that share of the time.
double Progress(ChangeType curve, double time) {
  switch (curve) {
    case ChangeType::Easein:
      return time * time;
    case ChangeType::Easeout:
      return std::sin(time * std::numbers::pi / 2);
    case ChangeType::Linear:
      break;
  }
  return time;
}

}  // namespace

void CountingNumber::ChangeTo(Text* text, int startNum, int targetNum, float duration) {
  count_ = Count{.text = text,
                 .curve = changeType,
                 .start = static_cast<double>(startNum),
                 .target = static_cast<double>(targetNum),
                 .duration = duration};
}

void CountingNumber::ChangeTo(std::string firstStr, Text* text, float startNum, float targetNum,
                              float duration, bool decimal) {
  count_ = Count{.text = text,
                 .prefix = std::move(firstStr),
                 .format = decimal ? Format::DecimalAmount : Format::WholeAmount,
                 .curve = ChangeType::Easein,
                 .start = startNum,
                 .target = targetNum,
                 .duration = duration};
}

void CountingNumber::ChangeTo(std::string firstStr, Text* text, float startNum, float targetNum,
                              float duration, int decimals) {
  ChangeTo(std::move(firstStr), text, startNum, targetNum, duration, decimals > 0);
}

bool CountingNumber::IsInt(std::string_view value) {
  if (value.starts_with('+') || value.starts_with('-')) value.remove_prefix(1);
  return value.find_first_not_of("0123456789") == value.npos;
}

void CountingNumber::Bind(Binder& binder) { binder.Read("changeType", changeType); }

void CountingNumber::Update() {
  if (!count_) return;
  count_->time += Time::Delta();
  if (count_->time + Time::kTolerance >= count_->duration) {
    count_->Show(count_->target);
    count_.reset();
  } else if (const double value = count_->ValueNow(); value != count_->shown) {
    count_->Show(value);
  }
}

double CountingNumber::Count::ValueNow() const {
  const double way = Progress(curve, time / duration) * (target - start);
  return start + (format == Format::Integer ? std::trunc(way) : way);
}

void CountingNumber::Count::Show(double value) {
  shown = value;
  if (!text) return;
  if (format == Format::Integer) {
    text->SetText(Tools::OnValueThousandBits(SaturatingCast<int>(value)));
  } else {
    const bool keepDecimals = format == Format::DecimalAmount;
    text->SetText(prefix + Tools::OnValueThousandBits(static_cast<float>(value), keepDecimals));
  }
}

}  // namespace kalvora
