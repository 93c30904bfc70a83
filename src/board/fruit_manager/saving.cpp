// The saved board. Outside the guide it is rewritten whenever a fruit comes, goes or is seen to
// move, and when the game is put away.
#include "board/fruit_manager.hpp"
#include "board/fruits/fruit_model.hpp"
#include "board/game_config.hpp"
#include "engine/app/screen.hpp"
#include "engine/base/log.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/storage/prefs.hpp"

namespace kalvora {
namespace {

constexpr char kSavedBoardKey[] = "AllFruitsStatus";
constexpr float kSamePlaceDistance = 1e-5f;

}  // namespace

std::string FruitManager::AllFruitsStatus() { return Prefs::GetString(kSavedBoardKey); }

void FruitManager::SetAllFruitsStatus(const std::string& text) {
  Prefs::SetString(kSavedBoardKey, text);
}

void FruitManager::OnSaveFruitList() {
  if (!m_IsSaving || m_firstPresetFruitGuide()) return;
  std::vector<FruitModel> saveFruitLists;
  for (int i = 0; i < m_FruitList.Count(); ++i) {
    const Fruit* fruit = m_FruitList[i];
    if (!fruit) {
      Log::Info("fruit1 为 null i:{}", i);
    } else if (IsSaved(*fruit)) {
      saveFruitLists.push_back({fruit->FruitType(), fruit->id, fruit->Position()});
    }
  }
  SetAllFruitsStatus(WriteFruitModels(saveFruitLists));
}

bool FruitManager::IsSaved(const Fruit& fruit) const {
  if (const Vec2 spawn = SpawnPoint(); Distance(fruit.Position(), spawn) < kSamePlaceDistance) {
    Log::Info("m_SpawnFruitPosTrans: ({:.1f}, {:.1f}, 0.0)", spawn.x, spawn.y);
  } else if (fruit.FruitType() == kDurian) {
    Log::Info("过滤大榴莲的数据");
  } else if (!fruit.IsSettled()) {
    Log::Info("过滤飞过程中的数据");
  } else {
    return true;
  }
  return false;
}

// Saving begins only afterwards, so that a half-restored board is never stored.
void FruitManager::LoadDiskFruits() {
  const std::string text = AllFruitsStatus();
  Log::Info("allfruitsstatus: {}", text);
  if (!text.empty()) {
    const Rect area = BoardArea();
    for (const FruitModel& model : ReadFruitModels(text)) {
      if (area.Contains(model.position)) {
        CreateFruit(/*isLoadDisk=*/true, model.fruitType, model.position);
      } else {
        Log::Error("Skipping a saved fruit that lies off the board");
      }
    }
  }
  m_IsSaving = true;
}

Rect FruitManager::BoardArea() const {
  const Node& world = *m_SpawnFruitPosTrans->parent();
  const float floor = world.Find(ScenePathDefine::BORDERLINE_DOWN_PATH)->transform().Position().y;
  const float top = m_MainCamera->ScreenToWorld(Screen::Size()).y;
  return Rect::Between({m_FruitXLeftLimitValue, top}, {m_FruitXRightLimitValue, floor});
}

void FruitManager::ClearDiskFruits() {
  m_IsSaving = false;
  SetAllFruitsStatus("");
}

}  // namespace kalvora
