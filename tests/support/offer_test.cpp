/*
 * An offer is opened, answered by a tap, and settled by the host messages that the test sends
 * itself through PlayVideo and Reply. Each tap waits for its button first, because popups need
 * frames to appear.
 */
#include "support/offer_test.hpp"

#include <nlohmann/json.hpp>

namespace kalvora {
namespace {

constexpr char kPlainReply[] = R"({"reward_type": "rwd_coin", "amount": 500, "reward_cash": "0.25",
  "symbol": "R$", "random": "token", "interval_time": 8, "double_times": 2, "has_next": 0})";

}  // namespace

void OfferTest::StartWithVideos() {
  game().Answer("isReady", "true");
  StartPlaying();
}

void OfferTest::Offer(const RewardItem& offer) {
  offer.ShowVideoPop();
  game().StepFrames();
  SecondsUntil([] { return IsShown(kOk); });
}

void OfferTest::Reply(std::string_view changes) {
  Json reply = ParseJson(kPlainReply);
  // A merge patch replaces the keys given and removes those set to null, so {"amount": null} sends
  // a reply without an amount.
  reply.merge_patch(Json::parse(changes));
  game().Send("coinReward_Finish", WriteJson(reply));
}

void OfferTest::Decline() {
  SecondsUntil([] { return IsShown(kNoThanks); });
  game().Tap(kNoThanks);
}

void OfferTest::Watch() {
  SecondsUntil([] { return IsShown(kOk); });
  game().Tap(kOk);
  PlayVideo();
  game().Step(0.5);
}

std::vector<std::string> OfferTest::EventsNamed(std::string_view name) {
  std::vector<std::string> events;
  // This takes the calls of other event names as well, so they are gone for a later query.
  for (const std::string& call : CallsTo("recordEvent")) {
    const Json arguments = ParseJson(call);
    if (arguments.at(0) != std::string(name)) continue;
    // The second argument is itself JSON text holding an array, hence the second parse.
    events.push_back(WriteJson(ParseJson(arguments.at(1).get<std::string>()).at(0)));
  }
  return events;
}

}  // namespace kalvora
