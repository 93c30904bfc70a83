// The player's answers to an offer, and the requests that they lead to.
#include "cashout/server/server_withdraw_mgr.hpp"
#include "engine/ui/text.hpp"
#include "rewards/offers/video_pop_up.hpp"
#include "rewards/unlocks/unlock_fruit_mgr.hpp"
#include "support/offer_test.hpp"

namespace kalvora {
namespace {

using PopUpUI::VideoPopUP;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using RewardPopup = OfferTest;

TEST_F(RewardPopup, AWatchedVideoPostsItsOffersRequest) {
  StartWithVideos();
  // The position is what the video is asked for with, and the request is what is posted once it
  // has been watched. The two offers made by a reply send its token along; the three others leave
  // that field empty.
  const struct {
    std::function<void()> offer;
    const char* position;
    const char* request;
  } cases[] = {
      {[this] { Offer(RewardItem_Newer()); }, R"(["rewardNewer"])",
       R"(["newer_gift","",12.5,"BRL",0,0,"coinReward_newer_gift"])"},
      {[this] { Offer(RewardItem_SupplementCombo(true)); }, R"(["rewardSupplementCombo"])",
       R"(["incentive_ad","",12.5,"BRL",0,0,"coinReward_incentive_ad"])"},
      {[this] { Offer(RewardItem_UnlockFruit()); }, R"(["rewardUnlockFruit"])",
       R"(["unlock_fruit_ad","",12.5,"BRL",0,0,"coinReward_double_incentive_ad_unlockfruit"])"},
      {[this] { Reply(R"({"has_next": 1})"); }, R"(["reward_double_TimeCompound"])",
       R"(["incentive_ad","token",12.5,"BRL",0,0,"coinReward_double_incentive_ad"])"},
      {[this] { Reply(R"({"has_next": 1, "reward_type": "rwd_combo_coin"})"); },
       R"(["reward_double_Combo"])",
       R"(["combo","token",12.5,"BRL",0,0,"coinReward_double_incentive_ad_combo"])"},
  };
  for (const auto& [offer, position, request] : cases) {
    // Starts the count of declined videos at 1, so that the 0 below proves that a watched video
    // resets it.
    Hub().clickNoThanksTime.SetValue(1);
    offer();
    Watch();
    EXPECT_THAT(CallsTo("showReward"), ElementsAre(position));
    EXPECT_THAT(CallsTo("coinReward"), ElementsAre(request));
    // The offer stays open beneath the waiting panel until the server answers; the reply then
    // replaces both with the success popup.
    EXPECT_THAT(Popups(), ElementsAre("VideoPopUP", "WaitServerReback"));
    EXPECT_EQ(Hub().clickNoThanksTime.value(), 0);
    Reply();
    EXPECT_THAT(Popups(), ElementsAre("PremPopUPSuccess"));
    game().Step(2.1);
  }
}

TEST_F(RewardPopup, ASkippedVideoPostsNothingAndALostReplyLeavesTheOffer) {
  StartWithVideos();
  Offer(RewardItem_Compound());
  game().Tap(kOk);
  PlayVideo(/*watchedToEnd=*/false);
  // Gives a request that was wrongly queued the time to go out before the calls are read.
  game().Step(1);
  EXPECT_THAT(CallsTo("coinReward"), IsEmpty());

  Watch();
  EXPECT_THAT(CallsTo("coinReward"), SizeIs(1));
  // No reply is sent. After 10 s the waiting panel has gone by itself, and the offer is there to
  // be tried again.
  game().Step(10);
  EXPECT_THAT(Popups(), ElementsAre("VideoPopUP"));
}

TEST_F(RewardPopup, AVideoEarnsTheOfferThatItWasStartedFor) {
  StartWithVideos();
  Offer(RewardItem_Newer());
  game().Tap(kOk);
  // While the first offer's video is running, another offer takes over the popup and is closed.
  // The request must still name the newcomer gift, so it cannot be built from what the popup shows
  // when the video ends.
  RewardItem_UnlockFruit().ShowVideoPop();
  VideoPopUP::SetClose();
  PlayVideo();
  game().Step(0.5);
  EXPECT_THAT(CallsTo("coinReward"), ElementsAre(testing::StartsWith(R"(["newer_gift")")));
}

TEST_F(RewardPopup, AFreeNewcomerGiftIsPostedWithoutAVideo) {
  game().Answer("getCloudParam:first_reward_bool_video", "off");
  StartWithVideos();
  Offer(RewardItem_Newer());
  game().Tap(kOk);
  // A free gift has no advertisement value to report, hence 0 and an empty currency, and its scene
  // name ends in _noNeedSeeAd. The popup closes at once with no waiting panel.
  EXPECT_THAT(CallsTo("coinReward"),
              ElementsAre(R"(["newer_gift","",0,"",0,0,"coinReward_newer_gift_noNeedSeeAd"])"));
  EXPECT_THAT(CallsTo("showReward"), IsEmpty());
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(RewardPopup, ARebateIsClaimedForItsGoodsWithAVideoOrWithout) {
  game().Answer("getCloudParam:use_new_ui", "1");
  StartWithVideos();
  const struct {
    bool needsVideo;
    std::string adValues;
    std::string scene;
  } cases[] = {{true, R"(12.5,"BRL")", "coinReward_withdraw_return_coin"},
               {false, R"(0,"")", "coinReward_withdraw_return_coin_noNeedSeeAd"}};
  for (const auto& [needsVideo, adValues, scene] : cases) {
    game().Answer("getCloudParam:w_r_v_pop", needsVideo ? "1" : "0");
    // The goods' number travels in the request as its next to last value, 7. The matching reply
    // then sets it back to 0, so it has to be set anew for the second case.
    ServerWithdrawMgr::withDrawRebatesGoodId() = 7;
    ServerWithdrawMgr::Ins()->dataSubmitResult.return_coin = 500;
    Offer(RewardItem_WithdrawRebates());
    EXPECT_EQ(TextOf("cptTextCoin"), "+500") << "in coins, even in the cash style";
    // Without a video the tap alone posts the claim; with one the claim follows the video.
    needsVideo ? Watch() : game().Tap(kOk);
    EXPECT_THAT(
        CallsTo("coinReward"),
        ElementsAre(fmt::format(R"(["withdraw_return_coin","",{},0,7,"{}"])", adValues, scene)));

    Reply(fmt::format(R"({{"sceneParams": "{}"}})", scene));
    EXPECT_THAT(Popups(), ElementsAre("PremPopUPSuccess"));
    // The cash style shows other rewards in this field. A rebate stays in coins in both popups.
    EXPECT_FALSE(IsShown("RPResultNumber"));
    EXPECT_EQ(ServerWithdrawMgr::withDrawRebatesGoodId(), 0);
    game().Step(2.1);
  }
}

TEST_F(RewardPopup, WaitsForAVideoThatIsNotReady) {
  game().Answer("getCloudParam:ad_l_t_s", "4");
  // Play starts here without ready videos, unlike in the other tests, so a tap on the button has
  // to wait for a load.
  StartPlaying();
  Offer(RewardItem_Compound());
  // Besides starting the wait, this reads the toasts, so the later counts hold just those that the
  // end of the wait adds.
  const auto startLoading = [this] {
    game().Tap(kOk);
    EXPECT_FALSE(IsShown(kOk));
    EXPECT_TRUE(IsShown("m_loadToast"));
    EXPECT_THAT(CallsTo("toast"), ElementsAre(R"(["Loading the video…"])"));
  };

  startLoading();
  EXPECT_THAT(CallsTo("loadReward"), SizeIs(1));
  // The parameter gives the limit in seconds. With no result after 4 s the button returns and one
  // more toast tells the player.
  EXPECT_THAT(SecondsUntil([] { return IsShown(kOk); }), IsAbout(4));
  EXPECT_THAT(CallsTo("toast"), SizeIs(1));
  game().Send("OnRewardAdLoaded", "1");
  // The press ended with its time limit, so a load that finishes afterwards has nothing left to
  // start.
  EXPECT_THAT(CallsTo("showReward"), IsEmpty()) << "a late video does not start by itself";

  // Result "0" ends the wait with a toast, "2" ends it without one, and "1" starts the video.
  for (const auto& [result, toasts] : {std::pair{"0", 1}, {"2", 0}, {"1", 0}}) {
    SCOPED_TRACE(result);
    startLoading();
    // One side has to be a std::string, since comparing two char pointers would compare addresses
    // and not text.
    const bool loaded = result == std::string("1");
    // Readiness is set before the result is sent, because the popup may ask for it as soon as the
    // result arrives.
    game().Answer("isReady", loaded ? "true" : "false");
    game().Send("OnRewardAdLoaded", result);
    EXPECT_TRUE(IsShown(kOk));
    EXPECT_FALSE(IsShown("m_loadToast"));
    // This outlasts the 4 s limit. A limit left running after the result would add a toast here
    // and break the count.
    game().Step(5);
    EXPECT_THAT(CallsTo("toast"), SizeIs(toasts));
    EXPECT_THAT(CallsTo("showReward"), SizeIs(loaded ? 1 : 0));
  }
}

TEST_F(RewardPopup, ThreeDeclinedVideosBringAnInterstitial) {
  game().Answer("isReadyInterstitial", "true");
  StartWithVideos();
  for (int declined = 1; declined <= 3; ++declined) {
    // Checked before each refusal, so an interstitial after the first or second would fail here.
    // Just the third may bring one.
    EXPECT_THAT(CallsTo("showInterstitial"), IsEmpty());
    RewardItem_Compound().ShowVideoPop();
    EXPECT_THAT(SecondsUntil([] { return IsShown(kNoThanks); }), IsAbout(2));
    Decline();
    EXPECT_EQ(Hub().clickNoThanksTime.value(), declined);
    game().Step(2);
  }
  EXPECT_THAT(CallsTo("showInterstitial"), SizeIs(1));
  EXPECT_THAT(CallsTo("coinReward"), IsEmpty());
}

TEST_F(RewardPopup, KeptCoinsCountAsADeclinedVideoOnlyForACombo) {
  StartWithVideos();
  const struct {
    const char* reply;
    const char* button;
    // The count after the case, carried over from the one before: the first refused combo gives 1,
    // a combo collected without a double gives 2, and the kept merge reward does not just add
    // nothing but sets it back to 0.
    int declined;
  } cases[] = {{R"({"reward_type": "rwd_combo_coin", "has_next": 1})", kNoThanks, 1},
               {R"({"reward_type": "rwd_combo_coin"})", kOk, 2},
               {R"({"has_next": 1})", kNoThanks, 0}};
  for (const auto& [reply, button, declined] : cases) {
    Reply(reply);
    game().Step(2.1);
    game().Tap(button);
    EXPECT_EQ(Hub().clickNoThanksTime.value(), declined) << reply;
    EXPECT_THAT(Popups(), ElementsAre("PremPopUPSuccess"));
    EXPECT_EQ(TextOf("ResultNumber"), "+500");
    game().Step(2.1);
  }
  EXPECT_THAT(CallsTo("coinReward"), IsEmpty());
}

TEST_F(RewardPopup, AChainOfOffersCountsOnInTheSamePopup) {
  StartWithVideos();
  // Also while the card is still invisible.
  const auto coins = [] {
    // std::stoi takes a leading plus sign but stops at a comma, so this suits amounts below 1,000
    // alone; "+30,000" would read as 30.
    return std::stoi(VideoPopUP::instance()->node().FindBelow("cptTextCoin")->Get<Text>()->text());
  };
  Reply(R"({"has_next": 1, "amount": 400})");
  const Ref<VideoPopUP> popup = VideoPopUP::instance();
  EXPECT_TRUE(IsShown("compoundFlyBox"));
  EXPECT_EQ(coins(), 0);
  // The line with the coins' worth appears when the count has finished, and so marks its end.
  EXPECT_THAT(SecondsUntil([] { return IsShown("textCoinToMoney"); }), IsAbout(1.5));
  EXPECT_EQ(coins(), 400);
  EXPECT_FALSE(IsShown("compoundFlyBox"));

  Reply(R"({"has_next": 1, "amount": 800})");
  EXPECT_EQ(VideoPopUP::instance(), popup);
  EXPECT_FALSE(IsShown("compoundFlyBox"));
  // The next reply in the chain goes on from the 400 already shown, in the same popup and without
  // the box flying in again.
  EXPECT_EQ(coins(), 400);
  Decline();
  // Declining pays the full 800 even if the count on the card had not got that far.
  EXPECT_EQ(TextOf("ResultNumber"), "+800");

  Reply(R"({"has_next": 1})");
  // Keeping the coins ended the chain, so the next reply counts from 0 again instead of from 800.
  EXPECT_EQ(coins(), 0) << "the chain has ended";
  RewardItem_Compound().ShowVideoPop();
  game().Step(2);
  EXPECT_EQ(TextOf("cptTextCoin"), "+30,000") << "the count must not run on over a new offer";
}

TEST_F(RewardPopup, CountsUpToTheAmountsThatTheServerSent) {
  StartWithVideos();
  const auto shown = [](const char* name) {
    return VideoPopUP::instance()->node().FindBelow(name)->Get<Text>()->text();
  };
  // Both amounts lie beyond what a float holds exactly: 123,456,789 would turn into 123,456,792,
  // and 9,876,543.5 would lose its half. They have to reach the text in a wider type.
  constexpr char kHuge[] =
      R"({"has_next": 1, "amount": 123456789, "reward_cash": "9876543.5", "symbol": "Rp"})";
  Reply(kHuge);
  game().Step(2);
  EXPECT_EQ(shown("cptTextCoin"), "+123,456,789");
  Decline();
  EXPECT_EQ(TextOf("ResultNumber"), "+123,456,789");
  game().Step(2.1);

  // The style is changed in the middle of play and applies to the next popup, which uses the
  // reply's own currency symbol and always two decimals.
  game().Answer("getCloudParam:use_new_ui", "1");
  Reply(kHuge);
  game().Step(2);
  EXPECT_EQ(shown("cptTextMoney"), "+Rp9,876,543.50");
}

TEST_F(RewardPopup, TheCardTakesNoTapUntilTheBoxHasLanded) {
  StartWithVideos();
  Offer(RewardItem_Compound());
  game().Step(1);
  // The button's place is taken from a popup that has settled. A press by pixel can then be made
  // while the new card is not yet ready for a tap.
  const Vec2 button = ListInterface(kOk).front().pixels.Center();
  VideoPopUP::SetClose();

  RewardItem_Compound().ShowVideoPop();
  // The waits add up: the press at 0.35 s does nothing, and the one at 0.65 s starts the video.
  for (const auto& [wait, videos] : {std::pair{0.35, 0}, {0.3, 1}}) {
    game().Step(wait);
    game().Press(button);
    game().Release();
    EXPECT_THAT(CallsTo("showReward"), SizeIs(videos));
  }
}

TEST_F(RewardPopup, TheCashStyleShowsCashAlone) {
  game().Answer("getCloudParam:use_new_ui", "1");
  StartWithVideos();
  Reply(R"({"has_next": 1})");
  game().Step(2);
  EXPECT_EQ(TextOf("cptTextMoney"), "+R$0.25");
  EXPECT_FALSE(IsShown("cptTextCoin"));
  // The line that turns coins into money would repeat the amount, so it is hidden together with
  // the coins.
  EXPECT_FALSE(IsShown("textCoinToMoney"));
  Decline();
  EXPECT_EQ(TextOf("RPResultNumber"), "≈R$0.25");
}

TEST_F(RewardPopup, AnUnlockEndsWithThePopupWhicheverOfferItShows) {
  StartWithVideos();
  RewardItem_UnlockFruit().ShowVideoPop();
  EXPECT_TRUE(IsShown("goGiftBottom"));
  RewardItem_Compound().ShowVideoPop();
  EXPECT_FALSE(IsShown("goGiftBottom"));
  // The second offer replaces the unlock's in the same popup and hides its decoration, but the
  // unlock counts as open until that popup is closed.
  EXPECT_TRUE(UnlockFruitMgr::IsOfferOpen());
  Decline();
  EXPECT_FALSE(UnlockFruitMgr::IsOfferOpen());
}

TEST_F(RewardPopup, OnTheSandboxTheGuideEndsInAGiftThatTheBalanceShows) {
  UseSandbox();
  // The sandbox answers by itself, so this test sends no replies: the guide's durian, its gift and
  // the payment follow from the drop and one tap.
  StartAsNewPlayer();
  game().Step(1);
  DropAt(game(), 0);
  SecondsUntil([] { return IsShown(kOk); }, 20);
  game().Step(1);
  EXPECT_EQ(TextOf("cptTextCoin"), "40,000");

  game().Tap(kOk);
  SecondsUntil([] { return IsShown("ResultNumber"); });
  EXPECT_EQ(TextOf("ResultNumber"), "+40,000");
  // The result has to close before the popups are read, and the balance must have taken in the
  // 40,000 by then.
  game().Step(3);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(Hub().coinNumber.value(), 40000);
  EXPECT_EQ(Hub().maxFruitNumber.value(), 1);
  EXPECT_FALSE(UnlockFruitMgr::IsNewPlayer());
}

}  // namespace
}  // namespace kalvora
