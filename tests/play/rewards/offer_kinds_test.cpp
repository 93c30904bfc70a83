// What each kind of offer says, and when it may open.
#include "rewards/ad_block/block_ad_mgr.hpp"
#include "rewards/offers/newer_gift_mgr.hpp"
#include "rewards/offers/video_pop_up.hpp"
#include "support/offer_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OfferKinds : public OfferTest {
 protected:
  // Builds the server's answer to a merge or combo: 1,200 coins already earned, with hasNext
  // telling whether a video may double them.
  static PremData Granted(int hasNext) {
    PremData reply;
    reply.amount = 1200;
    reply.has_next = hasNext;
    return reply;
  }

  // The popup's words and marks for the offer, once all of them have appeared.
  std::string Look(const RewardItem& offer) {
    offer.ShowVideoPop();
    // The decline button comes about 2 s after the popup opens, so a shorter step would miss it.
    game().Step(2.1);
    std::string look = TextOf("tipsMax") + " | " + TextOf("cptTextCoin") + " | " + TextOf(kOk);
    if (IsShown(kNoThanks)) look += " | " + TextOf(kNoThanks);
    if (IsShown("btnOK/childImage")) look += " video";
    if (IsShown("imgMax")) look += " max";
    if (IsShown("tipsX2OnBtnDouble")) look += " x2";
    // This mark is read from the offer's own data and not from the screen, so it tells nothing of
    // what the popup draws.
    if (offer.uiData.isOpenLetter) look += " open";
    return look;
  }
};

TEST_F(OfferKinds, EachHasItsOwnWordsAndMarks) {
  game().Answer("getCloudParam:first_reward_bool_video", "off");
  StartWithVideos();
  // With the parameter "off" the first gift asks for no video: it has neither the video mark nor a
  // decline button. Showing it uses up the free turn, so the same offer made again next has both.
  EXPECT_EQ(Look(RewardItem_Newer()), "Congratulations! | 250,000 | Collect now open");
  EXPECT_EQ(Look(RewardItem_Newer()),
            "Welcome gift! | 250,000 | Collect now | No, thanks video max")
      << "only the very first is free";
  EXPECT_EQ(Look(RewardItem_Compound()), "Coin bonus! | +30,000 | Get it | No, thanks video max");
  // An offer built from a reply shows the granted 1,200 instead of the standard 30,000. With
  // has_next 1 the main button doubles it by video and the second one collects it as it is; with 0
  // a single collect button is left.
  EXPECT_EQ(Look(RewardItem_Compound(Granted(1))),
            "Congratulations! | +1,200 | Double | Collect video x2 open");
  EXPECT_EQ(Look(RewardItem_Compound(Granted(0))), "Congratulations! | +1,200 | Collect open");
  EXPECT_EQ(Look(RewardItem_Combo(Granted(1))),
            "Great combo! | +1,200 | Double | Collect video x2 open");
  EXPECT_EQ(Look(RewardItem_Combo(Granted(0))), "Great combo! | +1,200 | Collect! open");
  EXPECT_EQ(Look(RewardItem_SupplementCombo(true)),
            "Coin bonus! | +30,000 | Get it | No, thanks video max");
  EXPECT_EQ(Look(RewardItem_SupplementCombo(false)),
            "Great combo! | +30,000 | Get it | No, thanks video max");
  EXPECT_EQ(Look(RewardItem_UnlockFruit()),
            "New fruit! | +30,000 | Collect now | No, thanks video max");
}

TEST_F(OfferKinds, OddParametersGiveSoundValues) {
  StartWithVideos();
  EXPECT_EQ(RewardItem_Compound().valueMoney, "+R$60.00");
  // Zero, text and a number too small for a normal float are all poor divisors. Each has to end in
  // a plain 0.00 and not in infinity or a huge sum.
  for (const char* rate : {"0", "abc", "1e-40"}) {
    game().Answer("getCloudParam:coin2cash", rate);
    EXPECT_EQ(RewardItem_Compound().valueCoin2Money, "≈R$0.00") << rate;
  }
  game().Answer("getCloudParam:ad_max_double_times", "2");
  // The top amount is the 30,000 coins plus that many times the same again: 30,000 * (1 + 2) =
  // 90,000. With the largest int as the parameter the product would overflow, so it is held at
  // 2,147,483,647.
  EXPECT_EQ(RewardItem_Compound().MaxCoin(), 90000);
  game().Answer("getCloudParam:ad_max_double_times", "2147483647");
  EXPECT_EQ(RewardItem_Compound().MaxCoin(), 2147483647);
}

TEST_F(OfferKinds, APlayerWhoHasHadTheGiftGetsNoFreeOne) {
  game().Answer("getCloudParam:first_reward_bool_video", "off");
  StartWithVideos();
  game().Send("queryUserInfo_Finish", UserInfo(R"({"flag": 8})"));
  // The flag from the server takes away the free gift but leaves the local mark of a first video
  // as it was. Showing an offer of another kind then clears that mark.
  EXPECT_FALSE(NewerGiftMgr::IsFirstFree());
  EXPECT_TRUE(NewerGiftMgr::prefsFirstVideo());

  RewardItem_Compound().ShowVideoPop();
  PopUpUI::VideoPopUP::SetClose();
  EXPECT_FALSE(NewerGiftMgr::prefsFirstVideo()) << "any offer counts as the first";
}

TEST_F(OfferKinds, ABarredOfferClosesTheOpenOne) {
  StartWithVideos();
  // Each pair holds a live switch and the value that bars offers. It is written through the
  // pointer and turned back at the end of the pass, so the second case is not barred by the first.
  for (auto [flag, barring] : {std::pair{&Hub().isShowReward, false},
                               std::pair{&BlockAdMgr::blockedAd_FromJava(), true}}) {
    RewardItem_Compound().ShowVideoPop();
    ASSERT_THAT(Popups(), ElementsAre("VideoPopUP"));
    *flag = barring;
    // A barred request does more than fail to open: it also takes down the popup that an earlier
    // offer left on the screen.
    RewardItem_Compound().ShowVideoPop();
    EXPECT_THAT(Popups(), IsEmpty());
    *flag = !barring;
  }
  Hub().OnlineEarningSwitch.SetValue(false);
  RewardItem_Compound().ShowVideoPop();
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(OfferKinds, TheAnalyticsNameTheSourceAndTheAnswer) {
  StartWithVideos();
  RewardItem_SupplementCombo(Granted(1)).ShowVideoPop();
  EXPECT_THAT(
      EventsNamed("showDialog_Reward"),
      ElementsAre(R"({"trigger":"coinReward","type":"adDouble","ad":true,"style":"coin"})"));
  Reply(R"({"has_next": 1})");
  Decline();
  // "ad" is false because the player kept the coins instead of watching, though the dialog's type
  // is still adDouble. The 500 is the amount in the default reply.
  EXPECT_THAT(EventsNamed("clickDialog_Reward"),
              ElementsAre(R"({"trigger":"Compound","type":"adDouble","ad":false,)"
                          R"("id":"collectDouble","coin":500,"count":2})"));
  // Lets the success popup of the kept coins go before the next offer is made.
  game().Step(2.1);

  Offer(RewardItem_UnlockFruit());
  game().Tap(kOk);
  EXPECT_THAT(EventsNamed("clickDialog_UnlockFruit"),
              ElementsAre(R"({"trigger":"","type":"adTake","ad":true,)"
                          R"("id":"adTake","coin":30000,"count":0})"));
}

}  // namespace
}  // namespace kalvora
