// The durian does not stay on the board: it flies to the counter and is worth coins.
#include "board/fruit_manager.hpp"
#include "board/fruits/collection_control.hpp"
#include "board/play_events.hpp"
#include "board/ports.hpp"
#include "core/data_user.hpp"
#include "core/game_data_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/scene/node.hpp"
#include "ui/main_screen/main_ui_manager.hpp"

namespace kalvora {
namespace {

// Durians that land within this time of the first are posted together.
constexpr float kPostDelaySeconds = 0.5f;

void RewardEndOfGuide() {
  MarkGuideRunning(false);
  // The gift is offered only while earning is switched on, if it has not been received and ads are
  // not blocked.
  if (GameDataManager::Instance().OnlineEarningSwitch.value() && !IsNewcomerGiftReceived() &&
      !AdsBlocked()) {
    OfferNewcomerGift();
  }
}

}  // namespace

void FruitManager::BigFly(Fruit& fruit) {
  if (fruit.FruitType() != kDurian) return;
  // This durian ends the guide.
  const bool firstFruitGuideEleven_11 = m_firstPresetFruitGuide();
  // Read before it is cleared and carried along with the flight, because by the landing the stored
  // flag no longer tells whether this durian ended the guide.
  if (firstFruitGuideEleven_11) {
    SetFirstPresetFruitGuide(false);
    Log::Info("FruitManager:引导已结束！");
  }
  Log::Info("FruitManager:飞到中间放大，再飞到指定位置");
  CollectionControl* flight = fruit.collectionControl();
  if (!flight) return Log::Error("FruitManager:fruit.collectionControl!=null");

  // The board stays paused until CollectDurian resumes it. The pause comes after the check for a
  // flight, since without one nothing here would resume the board.
  StopAll();
  const Vec2 durianPos =
      m_MainCamera->ScreenToWorld(m_MainUIManager->durian->transform().Position());
  flight->Fly(
      {&fruit, [this, &fruit,
                firstFruitGuideEleven_11] { CollectDurian(fruit, firstFruitGuideEleven_11); }},
      durianPos);
}

void FruitManager::CollectDurian(Fruit& durian, bool firstFruitGuideEleven_11) {
  StartAll();
  DestroyFruit(durian);
  // ContinueGuide switches this off at each merge it handles; the landing switches it on again.
  GameDataManager::Instance().isShowReward = true;
  if (firstFruitGuideEleven_11) {
    RewardEndOfGuide();
  } else {
    Log::Error("FruitManager:不是新手引导合成的榴莲");
    OfferDurianUnlock();
  }

  // Only the first durian of a batch starts the wait; later ones just raise the count. Three that
  // land within 0.5 s make one post of 3, with the first one's guide flag.
  if (durianCount++ == 0) m_Host->StartRoutine(PostDurian(firstFruitGuideEleven_11));
  // Adding 1.0 makes the sum in floating point, so a full count stays at the largest int instead
  // of overflowing.
  DataUser::SetCountMaxFruit(SaturatingCast<int>(DataUser::CountMaxFruit() + 1.0));
  ReportPlayEvent("App_CollectDurian", "Collect");
}

Routine FruitManager::PostDurian(bool firstFruitGuideEleven_11) {
  co_await Seconds{kPostDelaySeconds};
  // Takes the count and empties it in one step, so the next landing starts a new batch.
  PostDurianReward(firstFruitGuideEleven_11, std::exchange(durianCount, 0));
}

}  // namespace kalvora
