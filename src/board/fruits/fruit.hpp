// A fruit on the board: its kind, its body and the first half of merging. It notices that it
// touches fruits of its own kind, waits a moment for more of them, and hands the whole group to the
// board.
//
// Attributes: kind; freeze, for a fruit that starts locked in place.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/fruit_series_type.hpp"
#include "engine/base/callback.hpp"
#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/time/timer.hpp"

namespace kalvora {

class CircleCollider;
class CollectionControl;
class Fragment;
class Fruit;
class RigidBody;

enum class FruitSpecialType { nomal, Fragment };
constexpr auto EnumNames(FruitSpecialType) { return std::array{"nomal", "Fragment"}; }

// Touching fruits of one kind, in the order of their first contact.
using FruitGroup = std::vector<Ref<Fruit>>;
using CompoundAction = Callback<std::shared_ptr<FruitGroup>>;

class Fruit final : public Component {
 public:
  // Prepares a fruit that the board has just made. It starts out held.
  void Init(CompoundAction onCompoundAction, FruitSpecialType specialType);

  FruitSeriesType FruitType() const { return m_FruitSeriesType; }
  FruitSpecialType M_FruitSpecialType() const { return m_FruitSpecialType; }
  // Whether it has been released: dropped, restored or made by a merge.
  bool M_fall() const { return m_fall; }
  bool IsFrozen() const { return freeze; }

  // In world units.
  float Radius() const;

  int id = 0;

 private:
  FruitSeriesType m_FruitSeriesType = FruitSeriesType::One_1;
  FruitSpecialType m_FruitSpecialType = FruitSpecialType::nomal;
  bool m_fall = false;
  bool freeze = false;
};

}  // namespace kalvora
