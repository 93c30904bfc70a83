// The request that each kind of offer sends once the player has earned it.
#pragma once

namespace kalvora {

class RewardItem;

namespace OfferClaims {

// For a take or a double whose video was watched to its end. The waiting popup covers the request.
void PostAfterVideo(const RewardItem& reward);

// The two offers that can be collected before the server has granted them.
void PostFreeNewcomerGift();
void PostFreeRebate();

}  // namespace OfferClaims
}  // namespace kalvora
