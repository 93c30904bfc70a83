/*
 * Decides what a reward claim is worth, pays it into the ledger and words the reply. A claim
 * passes the guards, then Decide turns it into a Grant or a refusal, then the ledger and the
 * listeners are served, and Reply reads the new balance last. Rewards that can be doubled leave a
 * token in the database; a second claim with that token pays the other half. The functions at the
 * end let other features add tokens, payers, guards and listeners to the session.
 */
#include "sandbox/coin_rewards.hpp"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/strings.hpp"
#include "engine/time/time.hpp"
#include "sandbox/session.hpp"

namespace kalvora::sandbox {
namespace {

// Not one of the codes on which the game opens a popup.
constexpr int kRefusalCode = 1001;

// Bits of the user info's flag. The game takes an account whose flag is 10 or less for a new one.
constexpr int kTookNewcomerGift = 1 << 3;
// Has the value 16, so it alone lifts the flag above 10; the gift's bit, 8, would not.
constexpr int kHasEarned = 1 << 4;

// The token of this event is the goods id as text, taken from the claim's extraId.
constexpr char kRebateEvent[] = "withdraw_return_coin";
constexpr int kSecondsPerDay = 24 * 60 * 60;
// The first durian is reported as an unlock, and collected within this time.
constexpr double kUnlockOfferSeconds = 5;

// What the game promises unless the operator says otherwise.
constexpr int kPromisedForVideo = 30000;
constexpr int kPromisedToNewcomer = 250000;

// How the reply presents a grant.
enum class Showing {
  silent,   // The balance just rises.
  plain,    // The coins are shown.
  offered,  // They are shown with the offer to double them.
  doubled,  // They are the second half of what is shown.
};

// A default Grant is an accepted claim that pays nothing, unlike an empty optional, which refuses
// the claim.
struct Grant {
  Prize prize;
  Showing showing = Showing::plain;
};

Grant Coins(int coins, Showing showing) { return {{coins, 0, ""}, showing}; }

// Adds as doubles, so that the sum of two large ints cannot overflow before it is cast back.
int Sum(int a, int b) { return SaturatingCast<int>(static_cast<double>(a) + b); }

void KeepToken(Ledger& ledger, const std::string& event, const std::string& token,
               const Prize& prize) {
  ledger.database().Run(
      "INSERT INTO tokens (event, token, coins, durians, scene) VALUES (?, ?, ?, ?, ?)",
      {event, token, std::int64_t{prize.coins}, std::int64_t{prize.durians}, prize.scene});
}

// Nothing for a token that is unknown, spent, or another event's.
std::optional<Prize> SpendToken(Ledger& ledger, const std::string& event,
                                const std::string& token) {
  // Finding and deleting in one statement means a row cannot be paid twice. The same event and
  // token can be stored more than once, as with two rebates for the same goods; then a claim takes
  // the newest row and leaves the others for later claims.
  const auto rows = ledger.database().Run(
      "DELETE FROM tokens WHERE id = (SELECT MAX(id) FROM tokens WHERE event = ? AND token = ?) "
      "RETURNING coins, durians, scene",
      {event, token});
  if (rows.empty()) return std::nullopt;
  const Database::Row& row = rows.front();
  return Prize{static_cast<int>(std::get<std::int64_t>(row[0])),
               static_cast<int>(std::get<std::int64_t>(row[1])), std::get<std::string>(row[2])};
}

// Decides what each claim is worth, pays it and words the reply.
class Cashier {
 public:
  explicit Cashier(Session& session)
      : session_(session), ledger_(session.ledger), settings_(session.settings.rewards) {}

  std::string Serve(const Claim& claim) {
    const RewardRules& rules = session_.rewardRules;
    // The guards must run before Decide, which already deletes tokens, sets flags and raises the
    // level. The first refusal ends the claim.
    for (const auto& guard : rules.guards) {
      if (auto refusal = guard(claim)) return *refusal;
    }
    const std::optional<Grant> grant = Decide(claim);
    if (!grant) return ErrorEnvelope(kRefusalCode, "there is no such reward", claim.scene);

    // Durians count even when the grant has no coins.
    Count(kDurians, grant->prize.durians);
    // A grant without coins makes no ledger entry, so it starts neither the bonus wait nor a
    // cash-out countdown, and listeners do not hear of it.
    if (grant->prize.coins > 0) {
      ledger_.Enter(claim.event, grant->prize.coins);
      if (claim.afterVideo) Flag(kHasEarned);
      for (const auto& listener : rules.listeners) listener(claim);
    }
    return Reply(claim, *grant);
  }

 private:
  // The order of the tests matters. Added payers override the built-in events, and a token is
  // looked at before the event's own rule, so "incentive_ad" with a token redeems the second half
  // while without one it pays a new video.
  std::optional<Grant> Decide(const Claim& claim) {
    const std::string& event = claim.event;
    const auto& payers = session_.rewardRules.payers;
    if (const auto payer = payers.find(event); payer != payers.end()) {
      return Shown(payer->second(claim), Showing::plain);
    }
    // Comes before the token test, as a rebate is found by its goods id and not by the claim's
    // token.
    if (event == kRebateEvent) return Redeem(event, std::to_string(claim.extraId));
    // Without a token, "luck_slots" still goes this way, finds no row and is refused.
    if (event == "luck_slots" || !claim.token.empty()) return Redeem(event, claim.token);

    if (event == "newer_gift") return NewcomerGift();
    if (event == "incentive_ad") return Video();
    if (event == "combo") return Coins(settings_.comboCoins, Showing::offered);
    if (event == "level") return Level(claim.amount);
    if (event == "unlock_fruit") return Unlock(claim.amount);
    if (event == "unlock_fruit_ad") return Coins(VideoCoins(), Showing::plain);
    // Pays durians alone; a negative amount counts as 0.
    if (event == "newer_durian") return Grant{{0, std::max(claim.amount, 0), ""}};
    if (event == "boom_durian") return Durians(std::max(claim.amount, 0));
    // Accepted, so that the reply brings the current balance, but worth nothing.
    if (event == "durian_score") return Grant{};
    return std::nullopt;
  }

  static std::optional<Grant> Shown(const std::optional<Prize>& prize, Showing showing) {
    if (!prize) return std::nullopt;
    return Grant{*prize, showing};
  }

  std::optional<Grant> Redeem(const std::string& event, const std::string& token) {
    // These are the two events for which Reply issues its doubling tokens. Other tokens hold a
    // whole prize.
    const bool isDouble = event == "incentive_ad" || event == "combo";
    return Shown(SpendToken(ledger_, event, token), isDouble ? Showing::doubled : Showing::plain);
  }

  std::optional<Grant> NewcomerGift() {
    if (ledger_.Get(kFlags) & kTookNewcomerGift) return std::nullopt;
    // Both bits together make 24, so the account no longer passes for a new one.
    Flag(kTookNewcomerGift | kHasEarned);
    const int promised = CloudNumber("ad_new_flag_coin", kPromisedToNewcomer);
    // The smaller number wins, so the gift does not exceed what the game has promised.
    return Coins(std::min(settings_.newcomerCoins, promised), Showing::plain);
  }

  // Doubled or not, a video's coins stay within what its offer promised.
  Grant Video() {
    const int coins = VideoCoins();
    // Doubling is offered when both halves fit the promise: of 30000, a draw of 15000 may be
    // doubled, 15001 may not.
    const bool doubles =
        coins <= PromisedForVideo() / 2 && session_.random.Range(0, 100) < settings_.doublePercent;
    return Coins(coins, doubles ? Showing::offered : Showing::plain);
  }

  int VideoCoins() {
    const int drawn =
        session_.random.Range(settings_.leastVideoCoins, Sum(settings_.mostVideoCoins, 1));
    // The bonus is applied before the cap: 1000 drawn with a bonus of 50 percent make 1500, as
    // long as the promise is not lower.
    return std::min(SaturatingCast<int>(drawn * (1 + Bonus())), PromisedForVideo());
  }

  int PromisedForVideo() const {
    // One video plus the extra ones: a parameter of 2 with 30000 coins promises 90000.
    const double videos = CloudNumber("ad_max_double_times", 0) + 1.0;
    return SaturatingCast<int>(CloudNumber("coins_max_reward", kPromisedForVideo) * videos);
  }

  Grant Level(int level) {
    // A level that was already reached is accepted but pays nothing. Jumping from 3 to 6 pays
    // once, not three times.
    if (level <= ledger_.Get(kLevel)) return {};
    ledger_.Set(kLevel, level);
    return Coins(settings_.levelCoins, Showing::silent);
  }

  Grant Unlock(int fruitValue) {
    // Stores one more than the fruit's value and does not go back: after 7 it holds 8, and a later
    // 4 leaves it there.
    ledger_.Set(kUnlockFruit, std::max(ledger_.Get(kUnlockFruit), Sum(fruitValue, 1)));
    unlockOfferUntil_ = Time::Now() + kUnlockOfferSeconds;
    return {};
  }

  // Coins that are shown would close the offer for the first durian before it is answered.
  Grant Durians(int count) const {
    const int coins = SaturatingCast<int>(static_cast<double>(settings_.durianCoins) * count);
    // A silent grant also gets no doubling token, as Reply offers none for coins that it does not
    // show.
    const bool unlockOffered = Time::Now() < unlockOfferUntil_;
    return {{coins, count, ""}, unlockOffered ? Showing::silent : Showing::offered};
  }

  // The bonus starts a while after the day's first coins.
  int BonusCountdown() const {
    const std::int64_t now = Time::UnixSeconds();
    // Before the day's first coins the query falls back to now, so the whole wait remains. Debits
    // are left out by the test on coins. With a wait of 600 seconds, coins earned 200 seconds ago
    // leave 400. Days change at midnight UTC.
    const std::int64_t first = ledger_.database().Number(
        "SELECT COALESCE(MIN(stamp), ?) FROM entries WHERE stamp >= ? AND coins > 0",
        {now, now - now % kSecondsPerDay});
    const auto waited = static_cast<double>(now - first);
    return std::max(SaturatingCast<int>(settings_.bonusAfterSeconds - waited), 0);
  }

  double Bonus() const { return BonusCountdown() == 0 ? settings_.bonusPercent / 100.0 : 0; }

  // Must run after the payment, as it reports the balance and durians from the ledger. It also
  // writes: an offer to double stores a new token.
  std::string Reply(const Claim& claim, const Grant& grant) {
    const Prize& prize = grant.prize;
    const bool shown = prize.coins > 0 && grant.showing != Showing::silent;
    const bool offered = shown && grant.showing == Showing::offered;
    const bool doubled = grant.showing == Showing::doubled;
    const bool isCombo = claim.event == "combo";
    const char* type = isCombo ? "rwd_combo_coin" : "rwd_coin";
    // The player sees both halves, though this claim paid one: a second half of 1000 is shown as
    // 2000.
    const int amount = doubled ? Sum(prize.coins, prize.coins) : prize.coins;
    // The token repeats the coins but not the durians. A doubled reply is not an offer itself, so
    // doubling cannot be chained.
    const std::string token =
        offered ? IssueToken(session_, isCombo ? "combo" : "incentive_ad", {prize.coins, 0, ""})
                : "";
    return WriteJson({{"coin", SaturatingCast<int>(static_cast<double>(ledger_.Balance()))},
                      {"durian", ledger_.Get(kDurians)},
                      {"amount", amount},
                      {"random", token},
                      {"reward_type", shown ? type : ""},
                      {"interval_time", settings_.intervalSeconds},
                      {"reward_cash", session_.settings.CashOf(amount)},
                      {"symbol", session_.settings.symbol},
                      {"has_next", offered ? 1 : 0},
                      {"double_times", doubled ? 1 : 0},
                      {"bonus", fmt::format("{}", Bonus())},
                      {"bonus_countdown", settings_.bonusPercent > 0 ? BonusCountdown() : 0},
                      {"sceneParams", prize.scene.empty() ? claim.scene : prize.scene}});
  }

  // An online parameter as the game reads it.
  int CloudNumber(std::string_view key, int byDefault) const {
    for (const auto& [name, value] : session_.settings.cloud) {
      if (name == key && !value.empty()) return ParseNumber<int>(value).value_or(0);
    }
    return byDefault;
  }

  void Count(const char* counter, int more) {
    ledger_.Set(counter, Sum(ledger_.Get(counter), more));
  }
  void Flag(int bits) { ledger_.Set(kFlags, ledger_.Get(kFlags) | bits); }

  Session& session_;
  Ledger& ledger_;
  const RewardSettings& settings_;
  // Kept in memory and not in the ledger, so a restart ends the offer.
  double unlockOfferUntil_ = 0;
};

}  // namespace

void ServeCoinRewards(Session& session) {
  // The handler owns the cashier, because the time of the unlock offer must last from one request
  // to the next; it is mutable since Serve changes that time.
  session.OnRequest("coinReward", "coinReward_Finish",
                    [cashier = Cashier(session)](const Request& request) mutable {
                      return cashier.Serve({.event = request.Text(0),
                                            .token = request.Text(1),
                                            .afterVideo = !request.Text(3).empty(),
                                            .amount = request.Int(4),
                                            .extraId = request.Int(5),
                                            .scene = request.Text(6)});
                    });
}

std::string IssueToken(Session& session, const std::string& event, const Prize& prize) {
  // The serial number keeps a spent token from coming back, and the rest from being guessed.
  constexpr char kTokensIssued[] = "tokens issued";
  // The count lives in the ledger and so goes on after a restart. A token joins it to eight or
  // more hex digits, as in "12-0a1b2c3d".
  const int serial = Sum(session.ledger.Get(kTokensIssued), 1);
  session.ledger.Set(kTokensIssued, serial);
  const std::string token =
      fmt::format("{}-{:08x}", serial, session.random.Range(0, std::numeric_limits<int>::max()));
  KeepToken(session.ledger, event, token, prize);
  return token;
}

// Each call adds a row, so two sales of the same goods allow two rebates.
void OweRebate(Session& session, int goodsId, int coins) {
  KeepToken(session.ledger, kRebateEvent, std::to_string(goodsId), {coins, 0, ""});
}

// A second payer for the same event replaces the first.
void PayEvent(Session& session, const std::string& event, RewardRules::Payer pay) {
  session.rewardRules.payers[event] = std::move(pay);
}

// Guards are asked in the order in which they were added.
void GuardRewards(Session& session, RewardRules::Guard guard) {
  session.rewardRules.guards.push_back(std::move(guard));
}

void OnRewardPaid(Session& session, RewardRules::Listener count) {
  session.rewardRules.listeners.push_back(std::move(count));
}

}  // namespace kalvora::sandbox
