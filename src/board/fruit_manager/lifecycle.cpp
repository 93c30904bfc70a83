// Setting the board up, pausing it and tearing it down.
#include "board/effects/effect_manager.hpp"
#include "board/fruit_manager.hpp"
#include "board/fruits/collection_control.hpp"
#include "board/fruits/special_fruit_manager.hpp"
#include "board/game_config.hpp"
#include "board/guide/end_of_guide.hpp"
#include "board/score_manager.hpp"
#include "core/game_data_manager.hpp"
#include "engine/app/application.hpp"
#include "engine/app/screen.hpp"
#include "engine/base/log.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/time/time.hpp"
#include "ui/audio/audio_manager.hpp"
#include "ui/main_screen/main_ui_manager.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {
namespace {

// A fruit without a CollectionControl counts as not flying, so the caller needs no null check of
// its own.
bool IsFlying(const Fruit& fruit) {
  const CollectionControl* flight = fruit.collectionControl();
  return flight && flight->IsFlying();
}

}  // namespace

void FruitManager::Init(Node& world, const Collaborators& collaborators) {
  m_Host = &collaborators.host;
  m_EffectManager = &collaborators.effects;
  m_AudioManager = &collaborators.audio;
  m_ScoreManager = &collaborators.score;
  m_MainUIManager = &collaborators.mainUI;
  m_SpecialFruitManager = &collaborators.specialFruits;
  // OnCompoundAction measures the merge loop's idle time from this moment until the first group is
  // worked off.
  lastCompoundTime = Time::RealNow();
  // A restart may have cut short the flight of the guide's durian, whose end would have done this.
  if (!m_firstPresetFruitGuide()) LetRewardsIn();

  // The order matters. Restoring the board goes through SpawnFruit, which needs the template
  // paths, the scales and the spawn node, and its area check needs the two limits. The first held
  // fruit comes only after StartSpawn's wait.
  LoadFruitTemplates();
  MeasureScene(world);
  StartSpawn();
  Subscribe();
  LoadDiskFruits();
}

// The limits are the world x of the left and right screen edges, taken when the board is set up.
// The world must already hold the camera node.
void FruitManager::MeasureScene(Node& world) {
  m_SpawnFruitPosTrans = world.Find(ScenePathDefine::SPAWN_FRUIT_POS_TRANS_PATH);
  m_MainCamera = world.Find(ScenePathDefine::Main_Camera_TRANS_PATH)->Get<Camera>();
  m_FruitXLeftLimitValue = m_MainCamera->ScreenToWorld({0, 0}).x;
  m_FruitXRightLimitValue = m_MainCamera->ScreenToWorld({Screen::kWidth, 0}).x;
}

void FruitManager::Subscribe() {
  m_FruitList.changeAction = {this, &FruitManager::OnFruitListChange};
  m_FruitList.clearAction = {this, &FruitManager::OnFruitListClear};
  Application::OnSuspend().Subscribe(this, &FruitManager::OnSaveFruitList);

  GameDataManager& hub = GameDataManager::Instance();
  hub.ScaleChanged.Subscribe(this, &FruitManager::ScaleOnChanged);
  hub.clickNoThanksTime.OnValueChanged.Subscribe(this,
                                                 &FruitManager::ClickNoThanksTimeOnValueChanged);
  hub.loadFinish.OnValueChanged.Subscribe(this, &FruitManager::LoadFinshOnChanged);
  // Fruit::CheckPosition writes this value when it finds that its fruit has moved.
  hub.fruitPosition.OnValueChanged.Subscribe(this, &FruitManager::OnFruitPositionChanged);

  PopManager& popups = PopManager::Ins();
  popups.Pop.OnValueChanged.Subscribe(this, &FruitManager::PopOnValueChanged);
  popups.withdrawalMainPop.OnValueChanged.Subscribe(this,
                                                    &FruitManager::WithdrawalMainPopOnValueChanged);
}

void FruitManager::Destroy() {
  Expire();  // Ends its subscriptions first, so the saved board stays as it is.
  // SpawnFruit creates the fruits under the spawn node, so this removes the whole pile and the
  // held fruit with it. The node is null if the board goes before Init.
  if (m_SpawnFruitPosTrans) m_SpawnFruitPosTrans->DestroyChildren();
  m_FruitList.Clear();
}

bool FruitManager::PopUp() { return PopManager::Ins().Pop.value(); }

// Pauses are not counted: one StartAll ends them, however often StopAll was called. The flag also
// reaches Release, which holds back fruits that are let go during the pause.
void FruitManager::StopAll() {
  if (stop) return Log::Info("FruitManager:已经暂停游戏了");
  Log::Info("FruitManager:StopAll() 暂停游戏");
  stop = true;
  for (Fruit* fruit : m_FruitList) {
    if (fruit) fruit->DisableFruit();
  }
}

// M_fall() leaves out the held fruit, which would otherwise drop from the spawn point as soon as
// the pause ends.
void FruitManager::StartAll() {
  Log::Info("FruitManager:取消暂停游戏");
  stop = false;
  for (Fruit* fruit : m_FruitList) {
    // A durian that is still in the air would plough through the pile.
    if (fruit && fruit->M_fall() && !IsFlying(*fruit)) fruit->EnableFruit();
  }
}

// A popup also cancels a pending spawn, whose wait starts over when the last popup has closed.
void FruitManager::PopOnValueChanged() {
  // SpawnRandomFruit keeps m_IsCanSpawn false from its start until the new fruit is there, so
  // false stands for a spawn that is not finished.
  const bool spawnPending = !m_IsCanSpawn;
  if (PopUp()) {
    if (spawnPending && spawnRandomFruitRoutine) {
      Log::Info("FruitManager:暂停水果生成");
      // The exchange also empties the handle. That is how the call for the closing popup knows
      // that it has to start the spawn again.
      std::exchange(spawnRandomFruitRoutine, {}).Stop();
    }
    Log::Info("FruitManager:弹窗的时候暂停全部物理效果");
    return StopAll();
  }
  if (spawnPending && !spawnRandomFruitRoutine) {
    Log::Info("FruitManager:开启水果生成");
    StartSpawn();
  }
  Log::Info("FruitManager:弹窗结束，开启全部物理效果");
  StartAll();
}

// A pending spawn goes on behind this popup. The fruit it makes is a held one, static and without
// collisions since Fruit::Init, so it does not disturb the paused pile.
void FruitManager::WithdrawalMainPopOnValueChanged(bool open) { open ? StopAll() : StartAll(); }

}  // namespace kalvora
