/*
 * Picks items at random by weight. Draw takes a number up to the sum of the weights and walks the
 * list until the running range reaches it; the index, level and object draws all rest on it.
 */
#include "core/util/u_probability.hpp"

#include <optional>

#include "core/util/random_between.hpp"
#include "core/util/u_list.hpp"

namespace kalvora::U_Probability {
namespace {

// The index of the weight that a draw from `lowest` to the total falls to.
std::optional<int> Draw(const std::vector<int>& weights, int lowest) {
  const std::int64_t draw = RandomBetween(lowest, W::U_List::GetSum(weights));
  FromToEnd range;
  for (int index = 0; index < std::ssize(weights); ++index) {
    range = {range.endInt + 1, range.endInt + weights[index]};
    // Weights 2, 0, 3 give the ranges 1-2, 3-2 and 3-5, so a draw of 3 falls to index 2. The first
    // test skips the empty range, which a draw of 0 could otherwise hit.
    if (range.fromInt <= range.endInt && draw <= range.endInt) return index;
  }
  Log::Error("There is nothing of any weight to draw");
  return std::nullopt;
}

}  // namespace

std::string FromToEnd::ToString() const {
  return fmt::format("fromInt-{} endInt-{}", fromInt, endInt);
}

bool GetPrecentGv(int percent) { return percent >= RandomBetween(1, 100); }

int GetIndex(const std::vector<int>& weights) { return Draw(weights, 1).value_or(0); }

IGailv* GetByGailvObjS(const std::vector<IGailv*>& items) {
  std::vector<int> weights;
  // A null item gets weight 0 instead of being left out, so that the drawn index still fits
  // `items`.
  for (const IGailv* item : items) weights.push_back(item ? item->gailv_Qian() : 0);
  const auto index = Draw(weights, 1);
  return index ? items[*index] : nullptr;
}

int GetGvLevel(const std::vector<int>& weights) { return Draw(weights, 0).value_or(0); }

}  // namespace kalvora::U_Probability
