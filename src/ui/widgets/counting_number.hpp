// Makes a text count from one number to another. Whole numbers follow the curve that the template
// chooses; amounts with a prefix always start slowly and speed up.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/enum_names.hpp"
#include "engine/scene/component.hpp"
#include "ui/widgets/change_types.hpp"

namespace kalvora {

class Text;

enum class ChangeType { Linear, Easein, Easeout };
constexpr auto EnumNames(ChangeType) { return std::array{"Linear", "Easein", "Easeout"}; }

class CountingNumber final : public Component {
 public:
  // Each replaces a running count. The text first changes in the next update.
  void ChangeTo(Text* text, int start, int target, float seconds);
  void ChangeTo(std::string prefix, Text* text, double start, double target, float seconds,
                bool decimal);
  // Keeps decimals if `decimals` is above 0.
  void ChangeTo(std::string prefix, Text* text, double start, double target, float seconds,
                int decimals);

  // Leaves the text as it is.
  void Stop() { isStartChange_ = false; }
  bool isStartChange() const { return isStartChange_; }

  // An optional sign and any number of digits, also none.
  static bool IsInt(std::string_view value);

  ChangeType changeType = ChangeType::Linear;

 private:
  void Bind(Binder& binder) override;
  void Update() override;

  void Begin(Text* text, float seconds);
  void UpdateInteger();
  void UpdateAmount();

  Ref<Text> mText;
  float duration = 0;
  double time = 0;  // Seconds since the start.
  bool isStartChange_ = false;
  bool floatBool = false;  // It counts an amount, and not a whole number.

  // A whole number.
  std::unique_ptr<ChangeTypeBase> changeText;
  int startNum = 0;
  int targetNum = 0;
  int currTime = 0;  // The value shown last.

  // An amount, in double precision like every amount that is shown.
  EaseinTypeF changeTextF;
  double startNumF = 0;
  double targetNumF = 0;
  double currTimeF = 0;      // The value shown last.
  std::string firstStr;      // Its prefix.
  bool decimalBool = false;  // It keeps its decimals.
};

}  // namespace kalvora
