/*
 * Turns the panel's controls into direct changes of the board, the reward switches and the slot
 * target. OnCreate first copies the static switches into the toggles and then subscribes the
 * handlers. From then on a toggle and its static switch move together, because handlers that need
 * to change a switch go through the toggle.
 */
#include "app/dev/dev_panel_main_playing.hpp"

#include "board/fruit_manager.hpp"
#include "board/game_manager.hpp"
#include "core/game_data_manager.hpp"
#include "engine/base/strings.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/toggle.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"
#include "rewards/slots/slots_mgr.hpp"

namespace kalvora {
namespace {

// With fast slots off, the target is this many times the points gathered so far.
constexpr int kSlowSlotsFactor = 3;

FruitManager& Board() { return *GameManager::Instance().m_FruitManager; }

}  // namespace

void DevPanelMainPlaying::Bind(Binder& binder) {
  binder.Link("btnReloadScene", btnReloadScene);
  binder.Link("btnLowLine", btnLowLine);
  binder.Link("btnChangenextFruit", btnChangenextFruit);
  binder.Link("dropdownCreateFruit", dropdownCreateFruit);
  binder.Link("togCreateSelectedFruit", togCreateSelectedFruit);
  binder.Link("togUseCoinReward", togUseCoinReward);
  binder.Link("togFastSlots", togFastSlots);
}

void DevPanelMainPlaying::OnCreate() {
  // The switches outlast the scene, and so the panel that set them.
  togCreateSelectedFruit->SetOn(FruitManager::isCreateFixedFruit());
  // These values are set before the handlers are subscribed. Otherwise opening the panel could run
  // TogFastSlots and move the slot target without a press.
  togUseCoinReward->SetOn(RewardMgr::isUseCompoundReward());
  togFastSlots->SetOn(SlotsMgr::isUseFastSlots());

  using Self = DevPanelMainPlaying;
  btnChangenextFruit->onClick.Subscribe(this, &Self::BtnChangeAnotherBall);
  dropdownCreateFruit->onValueChanged.Subscribe(this, &Self::DropdownCreateBall);
  btnReloadScene->onClick.Subscribe(this, &Self::BtnReloadScene);
  btnLowLine->onClick.Subscribe(this, &Self::BtnLowLine);
  togCreateSelectedFruit->onValueChanged.Subscribe(this, &Self::TogCreateSelectedFruit);
  togUseCoinReward->onValueChanged.Subscribe(this, &Self::TogUseCoinReward);
  togFastSlots->onValueChanged.Subscribe(this, &Self::TogFastSlots);
}

void DevPanelMainPlaying::BtnChangeAnotherBall() {
  Board().CreateRandomFruit();
  // A random fruit and a fixed choice exclude each other, so the toggle goes off, and its handler
  // clears the static switch.
  togCreateSelectedFruit->SetOn(false);
}

void DevPanelMainPlaying::DropdownCreateBall(int intFruitType) {
  // The option's index is used as the kind itself, so reordering the options or the enum would
  // create the wrong fruit.
  const auto kind = static_cast<FruitSeriesType>(intFruitType);
  // Goes through the toggle rather than the static switch, so that the panel shows what is in
  // force.
  togCreateSelectedFruit->SetOn(true);
  FruitManager::lastFruitType() = kind;
  Board().ReCreateFruit(kind);
}

void DevPanelMainPlaying::BtnReloadScene() {
  // The stored fruits go first, so that the reloaded scene does not find them again.
  Board().ClearDiskFruits();
  Scene::Load(Scene::ActiveName());
}

void DevPanelMainPlaying::BtnLowLine() { GameManager::Instance().ForceChangeWaveHight(); }

void DevPanelMainPlaying::TogCreateSelectedFruit(bool isOn) {
  FruitManager::isCreateFixedFruit() = isOn;
}

void DevPanelMainPlaying::TogUseCoinReward(bool isOn) { RewardMgr::isUseCompoundReward() = isOn; }

void DevPanelMainPlaying::TogFastSlots(bool isOn) {
  SlotsMgr::isUseFastSlots() = isOn;
  GameDataManager& hub = GameDataManager::Instance();
  const double points = hub.slotProgressCumulative.value();
  // With 40 points, fast slots put the target at 41, one point away, and slow slots put it at 120.
  // The sum is done in double and saturated, so a huge count cannot overflow the int.
  const int target = SaturatingCast<int>(isOn ? points + 1 : points * kSlowSlotsFactor);
  // The target goes into the server's user info as well as the local data, so that the two agree.
  // Without user info only the local data changes.
  if (UseInfo* info = ServerUserInoMgr::UserInfo()) info->next_slots_score = target;
  hub.slotProgressMax.SetValue(target);
  if (hub.slotProgressLastMax.value() <= 0) hub.slotProgressLastMax.SetValue(0);
}

}  // namespace kalvora
