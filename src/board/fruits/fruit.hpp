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
#include "engine/physics/contact.hpp"
#include "engine/scene/component.hpp"
#include "engine/time/timer.hpp"

namespace kalvora {

class Body;
class CircleCollider;
class CollectionControl;
class Fragment;
class Fruit;

enum class FruitSpecialType { nomal, Fragment };
constexpr auto EnumNames(FruitSpecialType) { return std::array{"nomal", "Fragment"}; }

constexpr FruitSeriesType kDurian = FruitSeriesType::Eleven_11;

// A kind's number, from 0.
constexpr int KindNumber(FruitSeriesType kind) { return static_cast<int>(kind); }

// One of a group of touching fruits. Its id names it in the log once it is gone.
struct GroupMember {
  Ref<Fruit> fruit;
  int id = 0;
};

// Touching fruits of one kind, in the order of their first contact.
using FruitGroup = std::vector<GroupMember>;
using CompoundAction = Callback<std::shared_ptr<FruitGroup>>;

class Fruit final : public Component, public ContactListener {
 public:
  // Prepares a fruit that the board has just made. It starts out held.
  void Init(CompoundAction onCompoundAction, FruitSpecialType specialType);

  FruitSeriesType FruitType() const { return m_FruitSeriesType; }
  FruitSpecialType M_FruitSpecialType() const { return m_FruitSpecialType; }
  Body& body() const { return *m_Body; }
  CircleCollider& Collider() const { return *m_Collider; }
  // Null for a fruit that cannot fly to the counter.
  CollectionControl* collectionControl() const;

  // In world units.
  Vec2 Position() const;
  float Radius() const;
  // The radius and the margin that a held fruit keeps from the screen's edges.
  float GetRadiusByScale() const;

  // Releases it: dropped, restored or made by a merge.
  void Fall();
  bool M_fall() const { return m_fall; }

  // Takes it out of the physics, as when it is held or the board is paused, and puts it back.
  void DisableFruit();
  void EnableFruit();
  bool IsColliding() const;

  // A frozen fruit keeps its place, but still collides and merges.
  void OnFreeze();
  void Unfreeze();
  bool IsFrozen() const { return freeze; }

  // Whether it has joined the pile: it has touched something, or was made in the pile.
  bool IsSettled() const { return settled; }
  void MarkSettled() { settled = true; }

  // Lets a fruit whose merge did not happen merge again.
  void ResetCompound();

  int id = 0;

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;
  void OnContactBegin(const Contact& contact) override { Compound(contact); }
  void OnContactStay(const Contact& contact) override { Compound(contact); }

  void Reset();
  void Gravity(float scale);
  void Material(float bounciness, float friction);
  void CheckPosition();

  void Compound(const Contact& contact);
  void Join(Fruit& member);
  Routine WaitCompound();
  Routine ResetCompoundIEnumerator();

  FruitSeriesType m_FruitSeriesType = FruitSeriesType::One_1;
  FruitSpecialType m_FruitSpecialType = FruitSpecialType::nomal;
  Ref<Body> m_Body;
  Ref<CircleCollider> m_Collider;
  Ref<Fragment> m_Fragment;

  bool m_fall = false;
  bool freeze = false;
  bool settled = false;
  Vec2 lastPosition;  // At the last movement check.
  Timer checkPositionTimer;

  CompoundAction m_OnCompoundAction;
  std::shared_ptr<FruitGroup> waitForCompound = std::make_shared<FruitGroup>();
  bool startWait = false;   // Its wait for further fruits has begun.
  bool compounded = false;  // A merge has claimed it.
};

}  // namespace kalvora
