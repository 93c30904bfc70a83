#include "ui/widgets/counting_number.hpp"

#include "engine/templates/binder.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/text.hpp"
#include "ui/tools.hpp"

namespace kalvora {
namespace {

std::unique_ptr<ChangeTypeBase> MakeCurve(ChangeType type, int start, int target, float seconds) {
  switch (type) {
    case ChangeType::Easein:
      return std::make_unique<EaseinType>(start, target, seconds);
    case ChangeType::Easeout:
      return std::make_unique<EaseoutType>(start, target, seconds);
    case ChangeType::Linear:
      break;
  }
  return std::make_unique<LinearType>(start, target, seconds);
}

}  // namespace

void CountingNumber::ChangeTo(Text* text, int start, int target, float seconds) {
  Begin(text, seconds);
  floatBool = false;
  startNum = currTime = start;
  targetNum = target;
  changeText = MakeCurve(changeType, start, target, seconds);
}

void CountingNumber::ChangeTo(std::string prefix, Text* text, double start, double target,
                              float seconds, bool decimal) {
  Begin(text, seconds);
  floatBool = true;
  firstStr = std::move(prefix);
  decimalBool = decimal;
  startNumF = currTimeF = start;
  targetNumF = target;
  changeTextF = {start, target, seconds};
}

void CountingNumber::ChangeTo(std::string prefix, Text* text, double start, double target,
                              float seconds, int decimals) {
  ChangeTo(std::move(prefix), text, start, target, seconds, decimals > 0);
}

bool CountingNumber::IsInt(std::string_view value) {
  if (value.starts_with('+') || value.starts_with('-')) value.remove_prefix(1);
  return value.find_first_not_of("0123456789") == value.npos;
}

void CountingNumber::Bind(Binder& binder) { binder.Read("changeType", changeType); }

void CountingNumber::Begin(Text* text, float seconds) {
  mText = text;
  duration = seconds;
  time = 0;
  isStartChange_ = true;
}

void CountingNumber::Update() {
  if (!isStartChange_) return;
  time += Time::Delta();
  isStartChange_ = time + Time::kTolerance < duration;
  floatBool ? UpdateAmount() : UpdateInteger();
}

// The last step writes the target whatever was shown before.
void CountingNumber::UpdateInteger() {
  const int value =
      isStartChange_ ? static_cast<int>(startNum + changeText->ChangeText(time)) : targetNum;
  if (isStartChange_ && value == currTime) return;
  currTime = value;
  if (mText) mText->SetText(Tools::OnValueThousandBits(value));
}

void CountingNumber::UpdateAmount() {
  const double value = isStartChange_ ? startNumF + changeTextF.ChangeText(time) : targetNumF;
  if (isStartChange_ && value == currTimeF) return;
  currTimeF = value;
  if (mText) mText->SetText(firstStr + Tools::OnValueThousandBits(value, decimalBool));
}

}  // namespace kalvora
