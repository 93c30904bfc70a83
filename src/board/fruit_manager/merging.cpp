// The merge queue. Groups of touching fruits are worked off one at a time, also while the board is
// paused, and each pair of neighbours in a group becomes one fruit of the next kind.
#include "board/effects/effect_manager.hpp"
#include "board/fruit_manager.hpp"
#include "board/fruits/special_fruit_manager.hpp"
#include "board/game_config.hpp"
#include "board/play_events.hpp"
#include "board/ports.hpp"
#include "board/score_manager.hpp"
#include "core/backup_mgr.hpp"
#include "core/game_data_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/physics/body.hpp"
#include "engine/scene/node.hpp"
#include "engine/time/time.hpp"
#include "ui/audio/audio_manager.hpp"
#include "ui/audio/vibration_controller.hpp"

namespace kalvora {
namespace {

constexpr double kStalledLoopSeconds = 2;
constexpr float kReviveClearDepth = 2;  // Below the warning line, in world units.

}  // namespace

void FruitManager::OnCompoundAction(std::shared_ptr<FruitGroup> group) {
  fruitsListQueue.push_back(std::move(group));
  const double idleSeconds = Time::RealNow() - lastCompoundTime;
  Log::Info("FruitManager:OnCompoundAction 距离上次合成的时间{}", idleSeconds);
  const bool compoundRoutining = compoundRoutine.IsRunning();
  if (compoundRoutining && idleSeconds <= kStalledLoopSeconds) {
    return Log::Info("FruitManager:OnCompoundAction 无法开启水果合成，因为上个合成未结束？？{}",
                     idleSeconds);
  }
  Log::Info("FruitManager:OnCompoundAction starts the merge loop; running: {}", compoundRoutining);
  compoundRoutine.Stop();
  compoundRoutine = m_Host->StartRoutine(OnCompound());
}

Routine FruitManager::OnCompound() {
  Log::Info("FruitManager:OnCompound fruitsListQueue.Count:{}", fruitsListQueue.size());
  while (!fruitsListQueue.empty()) {
    const std::shared_ptr<FruitGroup> group = std::move(fruitsListQueue.front());
    fruitsListQueue.pop_front();
    CompoundHandle(*group);
    lastCompoundTime = Time::RealNow();
    co_await Seconds{KalvoraConfig::FRUIT_COMPOUND_INTERVAL_TIME};
  }
  Log::Info("FruitManager:OnCompound 关闭水果合成携程");
  BackupMgr::SetIsHaveNoCompuoned(true);
}

// An earlier group may have merged some of the members away since this one was queued. Only the
// live members are paired, each with the next live one, so that no fruit stays on the board after a
// merge and none goes without one: m live members give m - 1 new fruits.
void FruitManager::CompoundHandle(const FruitGroup& group) {
  if (group.empty()) return Log::Error("FruitManager:fruits.Count<1");
  const int liveMembers = CountLiveMembers(group);
  if (liveMembers < 2) {
    for (const GroupMember& member : group) {
      if (!member.fruit) continue;
      Log::Error("FruitManager:本该合成，but n<2 ");
      member.fruit->ResetCompound();
    }
    return;
  }

  Ref<Fruit> waiting;  // The last live member so far, which merges with the next one.
  std::size_t waitingIndex = 0;
  bool waitingMerged = false;  // It has merged with the one before it.
  for (std::size_t i = 0; i < group.size(); ++i) {
    const auto& [member, id] = group[i];
    if (!member) {
      Log::Error("FruitManager:fruits[{}] id:{} is gone", i, id);
      continue;
    }
    waitingMerged = static_cast<bool>(waiting);
    if (waiting) {
      Log::Info("FruitManager:合 All:{} compound count：{} i:{} fruit id:{} type:{}",
                m_FruitList.Count(), group.size(), waitingIndex, waiting->id,
                NameOf(waiting->FruitType()));
      CompoundPair(*waiting, *member, liveMembers);
    }
    waiting = member;
    waitingIndex = i;
  }
  if (waiting && waitingMerged) {
    DestroyFruit(*waiting);
  } else if (waiting) {
    // Its partners went while the others merged; it may merge later.
    Log::Error("FruitManager: fruit {} is left without a partner", waiting->id);
    waiting->ResetCompound();
  }
  Log::Info("FruitManager:合成完了，All:{}", m_FruitList.Count());
}

int FruitManager::CountLiveMembers(const FruitGroup& group) {
  int count = 0;
  for (const auto& [member, id] : group) {
    if (!member) continue;
    ++count;
    if (m_FruitList.Contains(member)) continue;
    Log::Error("FruitManager:本该合成，!m_FruitList.Contains(fruits[i])");
    m_FruitList.Add(member);
    Log::Error("FruitManager:重新加入 m_FruitList");
  }
  return count;
}

// Removes only the first of the two: the second may still merge with the next member.
void FruitManager::CompoundPair(Fruit& first, Fruit& second, int liveMembers) {
  const FruitSeriesType oldKind = first.FruitType();
  const auto newKind = static_cast<FruitSeriesType>(KindNumber(oldKind) + 1);
  Log::Info("FruitManager:合成水果: ={}", NameOf(newKind));
  OnCompoundFruit(newKind);
  NoteMergeForUnlocks(newKind);

  const Vec2 position = (second.Position().y > first.Position().y ? second : first).Position();
  const FruitSpecialType special = m_SpecialFruitManager->GetSpecialType(/*isMergeResult=*/true);
  Fruit& fruit = SpawnFruit(newKind, special, position, /*isCompound=*/true);
  fruit.body().SetAngularVelocity(first.body().AngularVelocity());

  if (m_firstPresetFruitGuide()) {
    ContinueGuide(fruit, first.IsFrozen() || second.IsFrozen());
  } else {
    ++compoundTimes();
  }
  BigFly(fruit);
  DestroyFruit(first);

  CompoundEffect(position, newKind);
  CompoundAudio(newKind);
  CompoundVibration();
  CompoundScore(oldKind);
  CompoundCombo(fruit, position);
  Reward();
  Inter(liveMembers, newKind);
}

void FruitManager::CompoundEffect(Vec2 position, FruitSeriesType kind) {
  m_EffectManager->ShowEffect(
      {.type = EffectType::Compound, .position = position, .fruitSeriesType = kind});
  m_EffectManager->ShowEffect(
      {.type = EffectType::Circle, .position = position, .fruitSeriesType = kind});
}

void FruitManager::CompoundAudio(FruitSeriesType newKind) {
  m_AudioManager->PlayCompoundSound();
  if (newKind == kDurian) m_AudioManager->PlayGatherSound();
}

void FruitManager::CompoundVibration() {
  VibrationController::Instance().playVibration(HapticPattern::Success);
}

void FruitManager::CompoundScore(FruitSeriesType oldKind) {
  m_ScoreManager->SetScore(m_ScoreManager->Score() + KindNumber(oldKind) +
                           GameConfig::COMPOUND_FRUIT_BASE_SCORE);

  GameDataManager& hub = GameDataManager::Instance();
  if (hub.OnlineEarningSwitch.value() && !AdsBlocked()) {
    Data& progress = hub.slotProgressCumulative;
    progress.SetValue(SaturatingCast<int>(progress.value() + 1.0));
  }
  // The analytics count the new fruit's kind from 1.
  ReportPlayEvent("App_Synthesis", "Compound", std::to_string(KindNumber(oldKind) + 2));
}

void FruitManager::ClearTopOfPile() {
  std::vector<Ref<Fruit>> candidates(m_FruitList.begin(), m_FruitList.end());
  if (!candidates.empty()) candidates.pop_back();  // The newest fruit always stays.

  const Node& world = *m_SpawnFruitPosTrans->parent();
  const float line = world.Find(ScenePathDefine::WARNING_LINE_PATH)->transform().Position().y;
  for (Fruit* fruit : candidates) {
    if (!fruit || fruit->Position().y - line >= kReviveClearDepth) continue;
    CompoundAudio(fruit->FruitType());
    CompoundVibration();
    CompoundEffect(fruit->Position(), fruit->FruitType());
    if (fruit->M_FruitSpecialType() == FruitSpecialType::Fragment) {
      m_SpecialFruitManager->ForgetFragment();
    }
    m_FruitList.Remove(fruit);
    fruit->node().Destroy();
  }
  // After a merge the newest fruit is not the held one, which has then gone with the others.
  if (!m_CurFruit && m_IsCanSpawn) StartSpawn();
}

}  // namespace kalvora
