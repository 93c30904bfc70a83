// The kind of the next held fruit: the guide's own fruit, then a fixed opening, then draws.
#include "board/fruit_manager.hpp"
#include "board/fruits/random_config_contrl.hpp"
#include "core/game_data_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/storage/prefs.hpp"

namespace kalvora {
namespace {

constexpr char m_firstGuideSpwanFruitStr[] = "m_firstGuideSpwanFruit";
const std::string kGuideFruitGivenKey =
    std::string(kPersistedKeyPrefix) + m_firstGuideSpwanFruitStr;
constexpr FruitSeriesType kGuideFruit = FruitSeriesType::Six_6;

}  // namespace

bool FruitManager::m_firstGuideSpwanFruit() { return Prefs::GetInt(kGuideFruitGivenKey) == 1; }

void FruitManager::SetFirstGuideSpwanFruit(bool given) {
  Prefs::SetInt(kGuideFruitGivenKey, given);
}

FruitSeriesType FruitManager::GetFruitType() {
  if (m_firstPresetFruitGuide() && IsNewPlayer() && !m_firstGuideSpwanFruit()) {
    SetFirstGuideSpwanFruit(true);
    return kGuideFruit;
  }
  const GameDataManager& hub = GameDataManager::Instance();
  if (hub.spawnFruitTime < std::ssize(hub.firstFruit)) {
    return static_cast<FruitSeriesType>(hub.firstFruit.at(hub.spawnFruitTime));
  }
  const FruitSeriesType drawn = DrawFruitType();
  if (drawn != FruitSeriesType::SUM_COUNT) return drawn;
  Log::Error("FruitManager:权重概率获得的水果类型为 null ");
  return FruitSeriesType::One_1;
}

// Draws by the row of the round's largest kind, or else of the next larger kind that has one, which
// then counts as the largest.
FruitSeriesType FruitManager::DrawFruitType() {
  GameDataManager& hub = GameDataManager::Instance();
  Log::Info("FruitManager:GetFruitType : GameDataManager.Instance.maxFruitType{}",
            NameOf(hub.maxFruitType));
  const FruitWeightRows* rows = hub.GetWeightDic();
  if (!rows) return FruitSeriesType::SUM_COUNT;
  const auto row = rows->lower_bound(hub.maxFruitType);
  if (row == rows->end() || row->first > kDurian) return FruitSeriesType::SUM_COUNT;
  hub.maxFruitType = row->first;
  return RandomConfigContrl::GetRandomValue(row->second);
}

}  // namespace kalvora
