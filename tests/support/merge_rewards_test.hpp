// The fixture for tests of what leads from the board to an offer, and of what refuses one.
#pragma once

#include "engine/time/time.hpp"
#include "support/offer_test.hpp"

namespace kalvora {

class MergeRewardsTest : public OfferTest {
 protected:
  // The plain user info with those changes.
  void SendUserInfo(std::string_view changes);
  // Through the settings popup.
  void RestartRound();
  // Declines or closes popups as a player would, until there is none and the coins have landed.
  void DismissPopups();
};

}  // namespace kalvora
