// Rewards the first making of each larger fruit: it reports the unlock to the server and offers a
// video for coins. Of merges that follow each other quickly only the last is looked at, and the
// first durian only when it has flown to its counter. New players get no such offers.
//
// Attributes: fruitSprites (one for each kind).
#pragma once

#include <string>
#include <vector>

#include "core/fruit_series_type.hpp"
#include "core/singleton.hpp"
#include "engine/time/timer.hpp"

namespace kalvora {

class Sprite;

class UnlockFruitMgr final : public SceneSingleton<UnlockFruitMgr> {
 public:
  static constexpr float WaitUnluckTime = 0.5f;  // Seconds without a merge before the check.

  static bool& isUse();
  // The operator's switch.
  static bool isAppStartUse();
  static bool IsNewPlayer();
  // The index of the smallest kind that is rewarded.
  static int SmallestFruitCanBeUnlock();

  // The scene's manager's `isOpendUi`; false without one.
  static bool IsOfferOpen();

  // A sample coin-reward reply.
  static std::string EditorJson();

  // For the board: a merge has made a fruit; a durian has ended its flight.
  void StartCountDownWhileCompound(FruitSeriesType newFruitType);
  void UnlockFinalFruit_OnEndBigFly();

  // Whether the kind is a new unlock, which this then reports.
  bool IsShow(FruitSeriesType type);
  // Forgets the merge that is waiting for its check.
  void Clear() { timerCompound.Cancel(); }

  std::vector<const Sprite*> fruitSprites;
  // The reward popup shows an unlock offer. The popup sets and clears it.
  bool isOpendUi = false;
  FruitSeriesType curUnlockType = FruitSeriesType::One_1;  // Of the last offer.

 private:
  void Bind(Binder& binder) override;

  void EndCountDown(FruitSeriesType lastType);
  void Offer(FruitSeriesType type);

  Timer timerCompound;
  bool playedPipleAni = false;    // The first durian has been left to the end of its flight.
  std::vector<int> sendedAmount;  // The values that have been reported.
};

}  // namespace kalvora
