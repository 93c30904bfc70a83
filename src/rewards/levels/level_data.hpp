// The level table, which the operator sets as a text: "{32:1,64:1,1024:10}".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kalvora {

// One level: which fruit to make, and how often.
struct LevelData {
  // Reads "1024:10". Anything else gives a row that is not valid.
  explicit LevelData(std::string_view text);

  bool IsValid() const;
  std::string ToString() const;

  int fruit = 0;  // The fruit's value.
  int needTimes = 0;
};

struct LevelDataS {
  LevelDataS() = default;
  // A text with a malformed row gives no rows at all.
  explicit LevelDataS(std::string_view text);

  std::string ToString() const;

  std::vector<LevelData> datas;
};

}  // namespace kalvora
