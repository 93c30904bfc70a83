// The fixture for tests of reward offers, with the steps that they share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rewards/offers/reward_kinds.hpp"
#include "support/board_test.hpp"

namespace kalvora {

class OfferTest : public BoardTest {
 protected:
  static constexpr char kOk[] = "VideoPopUP/btnOK";
  static constexpr char kNoThanks[] = "VideoPopUP/btnClose";

  // On the main screen, with a video always ready.
  void StartWithVideos();

  // Opens the offer and runs until it can be answered.
  void Offer(const RewardItem& offer);
  // Sends a "rwd_coin" reply of 500 coins, with the keys of the JSON object `changes` replaced.
  void Reply(std::string_view changes = "{}");
  // Waits for the popup's second button and taps it.
  void Decline();
  // Waits for the main button, taps it and watches the video to its end.
  void Watch();

  // The values, as JSON, of the analytics events of that name since any were last asked for.
  std::vector<std::string> EventsNamed(std::string_view name);
};

}  // namespace kalvora
