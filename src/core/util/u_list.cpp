#include "core/util/u_list.hpp"

#include <fmt/format.h>

#include <numeric>

#include "core/util/random_between.hpp"
#include "engine/base/strings.hpp"

namespace kalvora::W::U_List {
namespace {

constexpr int kSplitPasses = 299;

}  // namespace

void detail::LogTooFewItems(int wanted, std::size_t listed) {
  Log::Error("U_List.GetRandomList        要抽的数量：{}     总共有的数量：{}", wanted, listed);
}

bool ListSContainList(const std::vector<int>& ints, const std::vector<std::vector<int>>& lists) {
  return std::ranges::any_of(lists, [&](const auto& list) { return IsListEqual(list, ints); });
}

Object* GetRandomOne(const Object& object) {
  Log::Error("Cannot draw from a {}", TypeName(typeid(object)));
  return nullptr;
}

int TakeAndRemoveRandom_One(std::vector<int>& ints) {
  const std::vector<int> drawn = TakeAndRemoveRandom(1, ints);
  return drawn.empty() ? 0 : drawn.front();
}

std::int64_t GetSum(const std::vector<int>& ints) {
  return std::accumulate(ints.begin(), ints.end(), std::int64_t{0});
}

std::string IntSToStr(const std::vector<int>& ints, char separator) {
  if (ints.empty()) Log::Error("There are no numbers to join");
  return fmt::to_string(fmt::join(ints, {&separator, 1}));
}

std::vector<int> StrToIntS(std::string_view text, char separator) {
  std::vector<int> ints;
  for (const std::string_view part : Split(text, separator)) {
    const auto number = ParseNumber<int>(part);
    if (!number) {
      Log::Error("Not a list of whole numbers: {}", text);
      return {};
    }
    ints.push_back(*number);
  }
  return ints;
}

std::vector<int> SplitNumber(int sum, int count, int min, int max) {
  if (count < 0) {
    Log::Error("Cannot split a number in {}", count);
    return {};
  }
  std::vector<int> parts(count, min);
  std::int64_t missing = sum - GetSum(parts);
  for (int pass = 0; pass < kSplitPasses && missing > 0; ++pass) {
    for (int& part : parts) {
      if (part >= max) continue;
      const std::int64_t room = std::int64_t{max} - part;
      const auto amount = std::min({RandomBetween(0, std::int64_t{max} - min), room, missing});
      part = static_cast<int>(part + amount);
      missing -= amount;
    }
  }
  if (missing > 0) {
    Log::Error("循环超过了300次，看看是否输入了不能分的参数，比如max({0})*count({1})<sum({2})", max,
               count, sum);
  }
  return parts;
}

std::vector<int> CheckRepeat(const std::vector<int>& ints, std::vector<int>& positions) {
  std::vector<int> repeated;
  for (int position = 0; position < std::ssize(ints); ++position) {
    const auto others = std::ranges::count(ints, ints[position]) - 1;
    repeated.insert(repeated.end(), others, ints[position]);
    positions.insert(positions.end(), others, position);
  }
  return repeated;
}

}  // namespace kalvora::W::U_List
