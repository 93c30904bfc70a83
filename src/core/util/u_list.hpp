// Routines over lists: set-like questions, random draws, texts and dumps. What cannot be done gives
// an error line and an empty result.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/u_debug.hpp"
#include "core/util/u_string.hpp"
#include "engine/base/log.hpp"
#include "engine/base/object.hpp"
#include "engine/base/random.hpp"

namespace kalvora::W::U_List {

namespace detail {

template <class T>
bool Holds(const std::vector<T>& list, const T& item) {
  return std::ranges::find(list, item) != list.end();
}

template <class T>
void RemoveFirst(std::vector<T>& list, const T& item) {
  if (const auto found = std::ranges::find(list, item); found != list.end()) list.erase(found);
}

template <class T>
std::vector<T> Without(std::vector<T> list, const std::vector<T>& except) {
  std::erase_if(list, [&](const T& item) { return Holds(except, item); });
  return list;
}

template <class T>
int RandomIndex(const std::vector<T>& list) {
  return Random().Range(0, static_cast<int>(list.size()));
}

void LogTooFewItems(int wanted, std::size_t listed);

}  // namespace detail

// Making and changing lists.

template <class Array>
auto ArrayToList(const Array& array) {
  return std::vector(std::begin(array), std::end(array));
}

template <class T>
std::vector<T> CopyList(const std::vector<T>& list) {
  return list;
}

template <class T>
std::vector<std::vector<T>> NewListOfList(int n) {
  if (n < 0) Log::Error("Cannot make {} lists", n);
  return std::vector<std::vector<T>>(std::max(n, 0));
}

// Logs the new length.
template <class T>
void AddArray(std::vector<T>& array, T item) {
  array.push_back(std::move(item));
  Log::Info("{}", array.size());
}

template <class T>
void Clear(std::vector<T>& list) {
  list.clear();
}

template <class T, std::size_t Count>
void Clear(std::array<T, Count>& array) {
  array.fill(T{});
}

template <class Lists>
void ClearList(Lists& lists) {
  for (auto& list : lists) list.clear();
}

// Adds the item unless it is listed, or removes it.
template <class T>
void UpdateListByBool(const T& item, bool on, std::vector<T>& list) {
  if (!on) return detail::RemoveFirst(list, item);
  if (!detail::Holds(list, item)) list.push_back(item);
}

template <class T>
void AddList_NotRepeat(const std::vector<T>& add, std::vector<T>& old) {
  for (const T& item : add) UpdateListByBool(item, true, old);
}

// Removes one occurrence for each item of `remove`, which is a copy as it may be the list itself.
template <class T>
std::vector<T>& RemoveContainListItems(std::vector<T>& list, std::vector<T> remove) {
  for (const T& item : remove) detail::RemoveFirst(list, item);
  return list;
}

// Comparing lists. Order does not count.

template <class T>
std::vector<T> GetNotContain(const std::vector<T>& big, const std::vector<T>& small) {
  if (big.empty()) Log::Error("大列表根本就是空的，返回空");
  return detail::Without(big, small);
}

// Whether the list has an item that is in neither of the others.
template <class T>
bool IsHaveOther(const std::vector<T>& list, const std::vector<T>& except01,
                 const std::vector<T>& except02 = {}) {
  return !detail::Without(detail::Without(list, except01), except02).empty();
}

template <class T>
bool IsListContain(const std::vector<T>& little, const std::vector<T>& big) {
  return little.size() <= big.size() && !IsHaveOther(little, big);
}

// Equally long, and every item of `a` is in `b`.
template <class T>
bool IsListEqual(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && IsListContain(a, b);
}

bool ListSContainList(const std::vector<int>& ints, const std::vector<std::vector<int>>& lists);

// Random draws.

// Swaps two random items as often as there are items.
template <class T>
void RandomSort(std::vector<T>& list) {
  for (std::size_t swaps = 0; swaps < list.size(); ++swaps) {
    const auto first = list.begin() + detail::RandomIndex(list);
    std::iter_swap(first, list.begin() + detail::RandomIndex(list));
  }
}

template <class T>
T GetRandomOne(const std::vector<T>& list) {
  if (!list.empty()) return list[detail::RandomIndex(list)];
  detail::LogTooFewItems(1, 0);
  return T{};
}

// Always fails: only lists can be drawn from.
Object* GetRandomOne(const Object& object);

// An item that is in neither of the other lists. If there is none: an error line and the first.
template <class T>
T GetRandomOneExceptList(const std::vector<T>& list, const std::vector<T>& except01,
                         const std::vector<T>& except02 = {}) {
  const std::vector<T> allowed = detail::Without(detail::Without(list, except01), except02);
  if (!allowed.empty()) return GetRandomOne(allowed);
  Log::Error("在第一个列表里随机生成一个不包含于第二个列表的元素");
  if constexpr (fmt::is_formattable<T>::value) {
    for (const auto* each : {&list, &except01, &except02}) U_Debug::Debug_OBJList(*each);
  }
  return list.empty() ? T{} : list.front();
}

// `count` items that differ from each other.
template <class T>
std::vector<T> GetRandomList(int count, const std::vector<T>& list) {
  std::vector<T> drawn;
  for (std::vector<T> left = list; std::ssize(drawn) < count && !left.empty();) {
    drawn.push_back(GetRandomOne(left));
    std::erase(left, drawn.back());
  }
  if (std::ssize(drawn) == count) return drawn;
  detail::LogTooFewItems(count, list.size());
  return {};
}

template <class T>
std::vector<T> TakeAndRemoveRandom(int count, std::vector<T>& list) {
  std::vector<T> drawn = GetRandomList(count, list);
  RemoveContainListItems(list, drawn);
  return drawn;
}

int TakeAndRemoveRandom_One(std::vector<int>& ints);

// Lists of numbers.

std::int64_t GetSum(const std::vector<int>& ints);
std::string IntSToStr(const std::vector<int>& ints, char separator);
std::vector<int> StrToIntS(std::string_view text, char separator);

// `count` random parts from `min` to `max` that add up to `sum`, or come as near to it as they can.
std::vector<int> SplitNumber(int sum, int count, int min, int max);

// Gives each value, and appends its position, once for every other position that has it too.
std::vector<int> CheckRepeat(const std::vector<int>& ints, std::vector<int>& positions);

// Dumps.

// "列表：1—2—3"
template <class T>
std::string ListToString_Heng(const std::vector<T>& list) {
  std::string text = "列表：";
  for (const T& item : list) text += fmt::format("{}—", item);
  return U_String::RemoveLast(text);
}

template <class T>
void DebugList_Heng(const std::vector<T>& list) {
  Log::Info("{}", ListToString_Heng(list));
}

// One text, in which an item has the index of its first occurrence.
template <class T>
void DebugList(const std::vector<T>& list) {
  std::string text;
  for (const T& item : list) {
    text += fmt::format("{}：{}\n", std::ranges::find(list, item) - list.begin(), item);
  }
  Log::Info("{}", text);
}

template <class T>
void DebugListOfList(const std::vector<std::vector<T>>& lists) {
  for (std::size_t outer = 0; outer < lists.size(); ++outer) {
    for (std::size_t inner = 0; inner < lists[outer].size(); ++inner) {
      Log::Info("{}-{}：{}", outer, inner, lists[outer][inner]);
    }
  }
}

}  // namespace kalvora::W::U_List
