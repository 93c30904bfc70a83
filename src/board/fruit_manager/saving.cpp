// The saved board. Outside the guide it is rewritten whenever a fruit comes, goes or is seen to
// move, and when the game is put away.
#include <algorithm>
#include <numbers>

#include "board/fruit_manager.hpp"
#include "board/fruits/fruit_model.hpp"
#include "board/game_config.hpp"
#include "core/game_data_manager.hpp"
#include "engine/app/screen.hpp"
#include "engine/base/log.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/storage/prefs.hpp"

namespace kalvora {
namespace {

constexpr char kSavedBoardKey[] = "AllFruitsStatus";
constexpr float kSamePlaceDistance = 1e-5f;

// The most fruits that the crate can physically hold, and so the most that a saved board restores.
// Between the walls it is 4.925 wide, and a restored fruit lies at most 10.1 above the floor: 3.85
// below the centre of the view, whose top is 6.25 above it on the tallest screen. Circles cover at
// most pi / sqrt(12) of a plane, packed in a hexagonal grid; at that the smallest fruit, of radius
// 0.22 at scale 1 (the smallest of the built-in tiers), fits fewer than 297 times. A board with
// more was not saved by a round, and restoring it whole buried the physics: with 400 fruits one
// second of play took 38 s, with 800 it never ended, and so did every later launch.
constexpr float kCrateWidth = 4.925f;
constexpr float kCrateHeight = 10.1f;
constexpr float kDensestPacking = 0.9069f;
constexpr float kSmallestFruitRadius = 0.22f;  // At scale 1.

// The fruits are restored at the scale of the tier in force, which the host may set otherwise.
constexpr int MostRestoredFruits(float scale) {
  const float radius = kSmallestFruitRadius * scale;
  const float most =
      kCrateWidth * kCrateHeight * kDensestPacking / (std::numbers::pi_v<float> * radius * radius);
  return most < 1 ? 1 : static_cast<int>(std::min(most, 1e6f));
}
static_assert(MostRestoredFruits(1) == 296);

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
    const int most =
        MostRestoredFruits(fruitScaleStart[0] * GameDataManager::Instance().GetFruitScale());
    int restored = 0;
    int beyondCapacity = 0;
    for (const FruitModel& model : ReadFruitModels(text)) {
      if (!area.Contains(model.position)) {
        Log::Error("Skipping a saved fruit that lies off the board");
      } else if (restored == most) {
        ++beyondCapacity;
      } else {
        CreateFruit(/*isLoadDisk=*/true, model.fruitType, model.position);
        ++restored;
      }
    }
    if (beyondCapacity > 0) {
      Log::Error("Skipping {} saved fruits beyond the {} that the crate can hold", beyondCapacity,
                 most);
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
