// What the board needs from the folders above it. Defined in app/ports/board_ports.cpp.
#pragma once

#include <string_view>

#include "core/fruit_series_type.hpp"

namespace kalvora {

// The first-play guide and the reward that follows it.
void MarkGuideRunning(bool running);
bool IsNewcomerGiftInUse();
bool IsNewcomerGiftReceived();
// Opens the newcomer gift or, while that is not in use, a merge reward.
void OfferNewcomerGift();
// Whether the player's very first reward is still to be offered.
bool IsFirstRewardDue();

// Fruit unlocks.
void NoteMergeForUnlocks(FruitSeriesType newKind);
bool IsUnlockOfferOpen();
void OfferDurianUnlock();

// Asks the server for the coins that `amount` durians are worth.
void PostDurianReward(bool endedGuide, int amount);
// The durian count of the last user info; 0 before the first.
int ServerDurianCount();
// When the timed merge box last offered its video, in Unix seconds.
double LastTimedBoxOfferTime();

// While ads are blocked, nothing that leads to a video is offered.
bool AdsBlocked();
void ShowDeviceToast(std::string_view message);

// The prize exchange, which counts the fruits that are made while it is open.
bool IsExchangeOpen();
int ExchangeSpawnCount();
void CountExchangeSpawn();

}  // namespace kalvora
