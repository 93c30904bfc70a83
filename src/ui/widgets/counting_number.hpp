// Makes a text count from one number to another. Whole numbers follow the curve that the template
// chooses; amounts with a prefix always start slowly and speed up.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/enum_names.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class Text;

enum class ChangeType { Linear, Easein, Easeout };
constexpr auto EnumNames(ChangeType) { return std::array{"Linear", "Easein", "Easeout"}; }

class CountingNumber final : public Component {
 public:
  // Each replaces a running count. The text first changes in the next update.
  void ChangeTo(Text* text, int startNum, int targetNum, float duration);
  void ChangeTo(std::string firstStr, Text* text, float startNum, float targetNum, float duration,
                bool decimal);
  // Keeps decimals if `decimals` is above 0.
  void ChangeTo(std::string firstStr, Text* text, float startNum, float targetNum, float duration,
                int decimals);

  // Leaves the text as it is.
  void Stop() { count_.reset(); }
  bool isStartChange() const { return count_.has_value(); }

  // An optional sign and any number of digits, also none.
  static bool IsInt(std::string_view value);

  ChangeType changeType = ChangeType::Linear;

 private:
  enum class Format { Integer, WholeAmount, DecimalAmount };

  struct Count {
    Ref<Text> text;
    std::string prefix;
    Format format = Format::Integer;
    ChangeType curve = ChangeType::Linear;
    double start = 0;
    double target = 0;
    float duration = 0;
    double time = 0;
    double shown = start;

    double ValueNow() const;
    void Show(double value);
  };

  void Bind(Binder& binder) override;
  void Update() override;

  std::optional<Count> count_;
};

}  // namespace kalvora
