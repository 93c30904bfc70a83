// The server's side of "coinReward". It pays every event from the ledger; other features add their
// own prizes and rules through the functions below. Their rules run inside the request's
// transaction.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kalvora::sandbox {

class Session;

// A request for a reward.
struct Claim {
  std::string event;
  std::string token;
  bool afterVideo = false;
  int amount = 0;
  int extraId = 0;
  std::string scene;
};

struct Prize {
  int coins = 0;  // Without any, the reply has nothing to show.
  int durians = 0;
  std::string scene;  // The reply's tag, where it is not the claim's.
};

// What the features have added, as the session keeps it.
struct RewardRules {
  using Payer = std::function<std::optional<Prize>(const Claim&)>;
  using Guard = std::function<std::optional<std::string>(const Claim&)>;
  using Listener = std::function<void(const Claim&)>;

  std::map<std::string, Payer> payers;
  std::vector<Guard> guards;
  std::vector<Listener> listeners;
};

void ServeCoinRewards(Session& session);

// A token for which a claim of `event` is paid the prize, once. "luck_slots" is paid only so.
std::string IssueToken(Session& session, const std::string& event, const Prize& prize);
// Lets one "withdraw_return_coin" for those goods be paid.
void OweRebate(Session& session, int goodsId, int coins);

// Takes over an event, whatever the order of the Serve functions. Giving nothing refuses the claim.
void PayEvent(Session& session, const std::string& event, RewardRules::Payer pay);

// `guard` sees every claim first. If it gives an error envelope, that is the reply, and the claim's
// token stays good.
void GuardRewards(Session& session, RewardRules::Guard guard);
// `count` hears of every claim that has been paid coins.
void OnRewardPaid(Session& session, RewardRules::Listener count);

}  // namespace kalvora::sandbox
