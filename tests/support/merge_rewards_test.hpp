// The fixture for tests of what leads from the board to an offer, and of what refuses one.
#pragma once

#include "engine/time/time.hpp"
#include "support/board_test.hpp"

namespace kalvora {

class MergeRewardsTest : public BoardTest {
 protected:
  // The plain user info with those changes.
  void SendUserInfo(std::string_view changes);
  // Through the settings popup.
  void RestartRound();
  // Declines or closes popups as a player would, until there is none and the coins have landed.
  void DismissPopups();
  // The values, as JSON, of the analytics events of that name since any were last asked for.
  std::vector<std::string> EventsNamed(std::string_view name);
};

}  // namespace kalvora
