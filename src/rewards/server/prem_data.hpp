// The reply to a coin-reward request: what the server granted, and whether it offers more.
#pragma once

#include <string>

namespace kalvora {

class JsonFields;

// The server also sends the player's balances, which the game does not read from this reply and so
// does not check.
struct PremData {
  // The values of `reward_type` that have something to show.
  static constexpr char kCoinReward[] = "rwd_coin";
  static constexpr char kComboReward[] = "rwd_combo_coin";

  int amount = 0;      // The coins granted.
  std::string random;  // The offer's token, which goes back with the request after its video.
  std::string reward_type;
  int interval_time = 0;    // Seconds until the next merge reward.
  std::string reward_cash;  // What `amount` is worth,
  std::string symbol;       // and in which currency.
  int has_next = 0;
  int double_times = 0;
  bool isWithdrawRebate = false;  // Set by the reward popup, not by the server.
  std::string bonus;              // A fraction: "0.5" is half on top.
  int bonus_countdown = 0;        // Seconds until there is a bonus.
  std::string sceneParams;        // The request's scene tag.

  // Whether a video would double the reward.
  bool OffersMore() const { return has_next == 1; }
  // `reward_cash` and `bonus` as numbers; 0 where they are none.
  double Cash() const;
  float Bonus() const;

  void Describe(JsonFields& field);
};

}  // namespace kalvora
