// Combos: every merge opens a short window, or extends the open one and raises its count.
#include "board/combo/combo_manager.hpp"
#include "board/effects/effect_manager.hpp"
#include "board/fruit_manager.hpp"
#include "board/play_events.hpp"
#include "board/ports.hpp"
#include "core/game_data_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/scene/node.hpp"
#include "ui/audio/audio_manager.hpp"
#include "ui/main_screen/main_ui_manager.hpp"

namespace kalvora {

// Stopping the old routine restarts the wait, so only the last merge's routine runs to its end.
// Three merges, each within the wait of the one before, give a single FlowerWord with times 3.
void FruitManager::CompoundCombo(Fruit& fruit, Vec2 position) {
  ++combo;
  comboRoutine.Stop();
  comboRoutine = m_Host->StartRoutine(FlowerWord(&fruit, combo));
  // One merge is no combo yet, but its window has to run all the same: FlowerWord gives it its
  // "+1".
  if (combo == 1) return;
  m_EffectManager->ShowEffect({.type = EffectType::Combo, .position = position, .value = combo});
  ReportPlayEvent("App_Combo", "Combo", std::to_string(combo));
}

Routine FruitManager::FlowerWord(Ref<Fruit> fruit, int times) {
  co_await Seconds{GameDataManager::Instance().combo_wait_seconds};
  // Closes the window, so the next merge counts from 1 again; times keeps this combo's count.
  combo = 0;
  if (times != 1) {
    if (ComboManager* praise = ComboManager::Ins()) praise->ShowFlowerWord(times);
    m_AudioManager->PlayComboSound(times);
    Log::Info("FruitManager:需要触发连击效果了，连击次数为：{}", times);
  }
  // The fruit may have gone during the wait, and without it there is no place to start the effects
  // from.
  if (fruit) {
    ComboOverEffect(fruit->Position(), times);
  } else {
    Log::Error("FruitManager: the combo's last fruit no longer exists");
  }
}

void FruitManager::ComboOverEffect(Vec2 position, int comboTimes) {
  if (!GameDataManager::Instance().OnlineEarningSwitch.value()) return;
  // With ads blocked the footprint is left out, but the number still shows.
  if (!AdsBlocked()) {
    const Vec2 progressPos =
        m_MainCamera->ScreenToWorld(m_MainUIManager->progressTrans->transform().Position());
    m_EffectManager->ShowEffect(
        {.type = EffectType::Foot, .position = position, .to = progressPos});
  }
  m_EffectManager->ShowEffect(
      {.type = EffectType::Score, .position = position, .value = comboTimes});
}

}  // namespace kalvora
