// When a cash-out is followed by a request for a rating. The game's remote configuration decides.
#include "cashout/results/withdrawal_success.hpp"
#include "cashout/server/server_withdraw_mgr.hpp"
#include "core/crypto_prefs.hpp"
#include "engine/base/strings.hpp"
#include "engine/time/time.hpp"
#include "rewards/rating/star_review_popup.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"
#include "sdk/bridge/vantor_currentcy_ad_single.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora::PopUpUI {
namespace {

// Counts the decisions made on this device; the limit of the same name comes from the remote
// configuration.
constexpr char kDecisionsKey[] = "scoreShowTimes";

// The values of "scoreShow".
constexpr char kStoreReviewAtOnce[] = "0";
constexpr char kOwnPrompt[] = "1";

struct RatingRules {
  std::string scoreShow;
  int scoreShowTimes = 0;  // The decisions stop once there have been more than this.
  int maxversionCode = 0;
  int minversionCode = 0;
  int starShowTime = 0;  // Seconds between two prompts.
};

RatingRules ReadRules(const VantorCurrentcyAdSingle& host) {
  const auto text = [&](std::string_view key) {
    const std::string value = host.getGameConfigParam(key).value_or("");
    Log::Info("{}: {}", key, value);
    return value;
  };
  // A missing or unreadable number becomes 0. A maxversionCode of 0 then rules out any version
  // above 0.
  const auto number = [&](std::string_view key) { return ParseNumber<int>(text(key)).value_or(0); };
  return {text("scoreShow"), number("scoreShowTimes"), number("maxversionCode"),
          number("minversionCode"), number("starShowTime")};
}

bool ServerKnowsOfRating() {
  const ServerUserInoMgr* account = ServerUserInoMgr::Ins();
  // Without a manager the answer is no, which does not hold the prompt back.
  return account && account->Flag_StarReviewED;
}

}  // namespace

void WithdrawalSuccess::PopUPStar() {
  const VantorCurrentcyAdSingle host;
  const RatingRules rules = ReadRules(host);
  const int version = host.getVersionCode();
  Log::Info("versionCode: {}", version);

  // Comes before the checks below, so neither the count nor the version range holds it back.
  if (rules.scoreShow == kStoreReviewAtOnce) ServerWithdrawMgr::Post_LaunchReviewFlow();

  const int decisions = CryptoPrefs::GetInt(kDecisionsKey);
  // With a limit of 2 the counts 0, 1 and 2 pass and 3 stops, so there are three decisions.
  if (decisions > rules.scoreShowTimes || ServerKnowsOfRating()) return;
  if (version < rules.minversionCode || version > rules.maxversionCode) return;

  // With starShowTime 60 and a prompt closed at 1000, the next may come from 1060 on.
  const bool rested = Time::UnixSeconds() - rules.starShowTime >= StarReviewPopup::LastClosedAt();
  if (rules.scoreShow == kOwnPrompt && !StarReviewPopup::IsAnswered() && rested) {
    PopManager::Ins().Show(PopType::StarReviewPopup);
  }
  // Reached without a prompt too, so a decision against showing one uses up a turn. Adding 1.0
  // makes the sum a double, which does not overflow as an int would.
  CryptoPrefs::SetInt(kDecisionsKey, SaturatingCast<int>(decisions + 1.0));
}

}  // namespace kalvora::PopUpUI
