// The data hub: the one place where the features meet on shared state. It holds the persisted
// values that they read, write and watch, the fruits' physics, the counters of the round and the
// tables that choose the next fruit and the fruits' size. It survives scene loads.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/fruit_series_type.hpp"
#include "core/fruit_tables.hpp"
#include "core/persisted_value.hpp"
#include "core/singleton.hpp"
#include "engine/base/event.hpp"

namespace kalvora {

class VantorCurrentcyAdSingle;

class GameDataManager final : public Tool::SingleComponent<GameDataManager> {
 public:
  GameDataManager();

  // The two steps of start-up, before and with the first board. Each runs once.
  void GameDataWake();
  void GameDataStart();

  // Takes the host's fruit tables, where it has usable ones, in place of the present ones.
  void UpdateJson();

  // Stores the cash balance and how far it is from the goods' cash value.
  void UpdatePR(const std::string& cash, std::string_view goodsCash);

  // The current tier's weights; null if the table has none.
  const FruitWeightRows* GetWeightDic() const;
  float GetFruitScale() const;

  // Keeps the best score and resets the round's counters, but not `score`.
  void GameOver();

  // Sets the interface language from the device's.
  void SetLanguage();

  // The economy.
  DataBool OnlineEarningSwitch{"OnlineEarningSwitch"};  // Whether cash is shown at all.
  Data coinNumber{"coinNumber"};
  DataFloat PRNumber{"PRNumber"};         // The cash balance,
  DataString PRNumberStr{"PRNumberStr"};  // and the same as the server wrote it.

  // The goods that the player is saving for.
  DataString RP{"RP"};                            // Their name.
  DataString PRSymbol{"PRSymbol"};                // Their currency symbol.
  Data NextNeedCoin{"NextNeedCoin"};              // Their price in coins.
  Data GetAnotherCoin{"GetAnotherCoin"};          // The coins still missing.
  DataFloat GetAnotherPR{"GetAnotherPR"};         // The cash still missing.
  DataBool firstAchievement{"firstAchievement"};  // The cash-out guide is due.

  // Rewards.
  Data Compound_Reward_TimeInter{"Compound_Reward_TimeInter"};  // Seconds between merge rewards.
  Data clickNoThanksTime{"clickNoThanksTime"};                  // Videos declined in a row.
  DataString mainUIChestLastTriggerTime{"mainUIChestLastTriggerTime"};  // Unix seconds.
  bool isShowReward = true;                                             // Offers may open.

  // The slot bar fills from the last target to the present one.
  Data slotProgressLastMax{"slotProgressLastMax"};
  Data slotProgressCumulative{"slotProgressCumulative"};
  Data slotProgressMax{"slotProgressMax"};

  Data loadFinish{"loadFinish"};  // 0 while the loading screen runs, 1 after.

  // The round.
  Data score{"score"};
  Data highestScore{"highestScore"};
  DataFloat fruitPosition{"fruitPosition"};  // The x of the last fruit seen moving.
  int spawnFruitTime = 0;                    // Fruits spawned so far.
  FruitSeriesType maxFruitType = FruitSeriesType::One_1;
  float combo_wait_seconds = 0.8f;
  std::array<int, 5> firstFruit{0, 1, 0, 0, 1};  // The kinds that open every round.

  // By kind.
  using PerKind = std::array<float, kFruitKindCount>;
  PerKind fruitGravity{4.5f, 4, 3.5f, 3, 2.5f, 2, 1.5f, 1, 1, 1, 1};
  PerKind fruitBounciness = ForEveryKind(0.01f);
  PerKind fruitfriction = ForEveryKind(0.15f);

  // The durian count chooses the tier.
  Data maxFruitNumber{"maxFruitNumber"};
  FruitWeightTable fruitWeightDic;
  FruitScaleTable fruitScaleDic;
  int weightDurianNum = 0;  // The current tier.
  Event<> ScaleChanged;     // Raised whenever a tier is chosen, even the same one.

 private:
  static constexpr PerKind ForEveryKind(float value) {
    PerKind values{};
    values.fill(value);
    return values;
  }

  void OnDestroy() override;
  void ResetRoundCounters();
  void ResetFruitWeightAndScale();
  void MaxFruitNumberOnChanged(int count);

  bool awake = false;
  bool set_json = false;
  // The hub's own handle on the host's SDK, through which it asks for the fruit tables.
  std::shared_ptr<const VantorCurrentcyAdSingle> currAdSingleTemp;
};

}  // namespace kalvora
