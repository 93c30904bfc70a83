/*
 * Drives a single fruit: its physics state, its movement checks and its search for partners. Init
 * leaves it hanging until Fall lets it go. A contact with a fruit of the same kind puts both into
 * this fruit's group, which collects further members for a short wait and then goes to the board
 * through the callback given to Init. The flags startWait and compounded keep a fruit from waiting
 * or being claimed twice, and ResetCompound clears them when no merge came of it.
 */
#include "board/fruits/fruit.hpp"

#include <algorithm>

#include "board/fruits/collection_control.hpp"
#include "board/fruits/fragment.hpp"
#include "board/game_config.hpp"
#include "core/game_data_manager.hpp"
#include "core/util/date_time.hpp"
#include "engine/base/log.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/templates/binder.hpp"

namespace kalvora {
namespace {

constexpr float checkPositionTime = 3;  // Seconds between two movement checks.
// Compared with a squared length, so a fruit must shift by about 0.32 units, the square root of
// 0.1, between two checks.
constexpr float kMovedSquaredDistance = 0.1f;
constexpr float kStuckMergeSeconds = 3;
constexpr float kEdgeMargin = 0.1f;  // Of the radius.

}  // namespace

void Fruit::Bind(Binder& binder) {
  binder.Require("kind", m_FruitSeriesType);
  binder.Read("freeze", freeze);
  binder.LinkOptional("m_Fragment", m_Fragment);
  m_Body = node().Get<Body>();
  m_Collider = node().Get<CircleCollider>();
  // The other methods use both without a null check, so a template that lacks one has to fail
  // here.
  if (!m_Body || !m_Collider) binder.Fail("needs a Body and a CircleCollider beside it");
}

void Fruit::OnCreate() { m_Body->SetLocked(freeze); }

void Fruit::Init(CompoundAction onCompoundAction, FruitSpecialType specialType) {
  // Must come first, since it clears the special type and the callback that are set below.
  Reset();
  m_FruitSpecialType = specialType;
  if (m_Fragment && specialType == FruitSpecialType::Fragment) m_Fragment->Show();
  m_OnCompoundAction = std::move(onCompoundAction);

  const GameDataManager& hub = GameDataManager::Instance();
  const int kind = KindNumber(m_FruitSeriesType);
  Gravity(hub.fruitGravity.at(kind));
  Material(hub.fruitBounciness.at(kind), hub.fruitfriction.at(kind));

  // A second Init would otherwise leave two timers running.
  checkPositionTimer.Cancel();
  lastPosition = Position();
  checkPositionTimer = Timer::Every(checkPositionTime, {this, &Fruit::CheckPosition});
}

void Fruit::Reset() {
  m_fall = compounded = startWait = false;
  DisableFruit();
  m_FruitSpecialType = FruitSpecialType::nomal;
  m_OnCompoundAction = nullptr;
  if (m_Fragment) m_Fragment->Hide();
}

void Fruit::Gravity(float scale) { m_Body->SetGravityScale(scale); }

void Fruit::Material(float bounciness, float friction) {
  if (PhysicsMaterial* material = m_Body->Material()) *material = {bounciness, friction};
}

CollectionControl* Fruit::collectionControl() const { return node().Get<CollectionControl>(); }

Vec2 Fruit::Position() const { return transform().Position(); }

float Fruit::Radius() const { return m_Collider->Radius() * transform().localScale.x; }

// A collider radius of 0.5 at scale 0.8 gives a Radius() of 0.4, and 0.44 here.
float Fruit::GetRadiusByScale() const { return Radius() * (1 + kEdgeMargin); }

void Fruit::Fall() {
  m_fall = true;
  EnableFruit();
}

// m_fall stays as it is, so that StartAll can later tell a paused fruit from the held one.
void Fruit::DisableFruit() {
  m_Body->SetType(BodyType::Static);
  m_Collider->SetEnabled(false);
}

void Fruit::EnableFruit() {
  m_Body->SetType(BodyType::Dynamic);
  m_Collider->SetEnabled(true);
}

bool Fruit::IsColliding() const { return m_Collider->IsRunning(); }

// The collider stays on and Compound does not ask about freezing, so a frozen fruit can still find
// a partner.
void Fruit::OnFreeze() {
  Log::Info("{} 冻上了，but 带碰撞", NameOf(m_FruitSeriesType));
  freeze = true;
  m_Body->SetLocked(true);
}

void Fruit::Unfreeze() {
  freeze = false;
  m_Body->SetLocked(false);
}

// The board saves itself when the hub's fruitPosition changes.
void Fruit::CheckPosition() {
  const Vec2 position = Position();
  if ((position - lastPosition).SquaredLength() > kMovedSquaredDistance) {
    Log::Info("在移动 {}", DateText(LocalNow()));
    GameDataManager::Instance().fruitPosition.SetValue(position.x);
  }
  // Updated at each check, even without a report, so a slow drift of 0.2 units per check is not
  // reported however far it leads.
  lastPosition = position;
}

void Fruit::Compound(const Contact& contact) {
  // Set before the tests below, because contact with a wall or another kind settles the fruit too.
  settled = true;
  if (compounded || m_FruitSeriesType == kDurian) return;
  Fruit* other = contact.Other<Fruit>();
  if (!other || other->m_FruitSeriesType != m_FruitSeriesType) return;

  // The group outlives a merge that failed; the members that have gone since leave it.
  std::erase_if(*waitForCompound, [](const GroupMember& member) { return !member.fruit; });
  Join(*other);
  Join(*this);
  // Further contacts during the wait only enlarge the group.
  if (!startWait) StartRoutine(WaitCompound());
}

void Fruit::Join(Fruit& member) {
  FruitGroup& group = *waitForCompound;
  const auto isMember = [&](const GroupMember& joined) { return joined.fruit == &member; };
  // Touching fruits can report contact repeatedly. A fruit listed twice would be paired with
  // itself in CompoundHandle.
  if (std::ranges::none_of(group, isMember)) {
    group.push_back({&member, member.id});
  }
}

// Both fruits of a pair wait; the one whose wait ends first claims the other.
Routine Fruit::WaitCompound() {
  startWait = true;
  co_await Seconds{KalvoraConfig::WAIT_COMPOUND_TIME};
  // Another fruit's wait may have ended first and claimed this one, whose own group is then not
  // handed over.
  if (!m_OnCompoundAction || compounded) co_return;

  // Claimed before the callback, so that no member's own wait can hand it over again.
  for (const GroupMember& member : *waitForCompound) {
    if (member.fruit) member.fruit->compounded = true;
  }
  m_OnCompoundAction(waitForCompound);
  // The callback can start the merge loop, which may already have destroyed this fruit.
  if (IsAlive()) StartRoutine(ResetCompoundIEnumerator());
}

Routine Fruit::ResetCompoundIEnumerator() {
  co_await Seconds{kStuckMergeSeconds};
  ResetCompound();
}

void Fruit::ResetCompound() {
  if (!node().IsActiveInHierarchy()) return;
  if (std::exchange(compounded, false)) {
    Log::Error("本该合成，但 未合成 id={}，compounded==true，重置 compounded", id);
  }
  // While startWait is set, Compound starts no new wait, so clearing compounded alone would leave
  // the fruit unable to call for a merge.
  if (std::exchange(startWait, false)) {
    Log::Error("本该合成，但 未合成 id={}，cstartWait ==true，重置 startWait", id);
  }
}

}  // namespace kalvora
