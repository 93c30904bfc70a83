// Tells a reward source what has become of its offer in the reward popup, so that it can hold or
// restart its timers.
#pragma once

#include "rewards/offers/reward_item.hpp"

namespace kalvora::OfferSources {

void NoteShown(EuRewardMoudleType source);
// The player has turned its video down. The close follows.
void NoteDeclined(EuRewardMoudleType source);
void NoteClosed(EuRewardMoudleType source);

}  // namespace kalvora::OfferSources
