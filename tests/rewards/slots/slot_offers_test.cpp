// The push, slot ad and guide popups.
#include "rewards/ad_block/block_ad_mgr.hpp"
#include "rewards/slots/push_result.hpp"
#include "rewards/slots/slot_guide_pop_up.hpp"
#include "rewards/slots/slots_test.hpp"

namespace kalvora {
namespace {

using PopUpUI::PushResult;
using PopUpUI::SlotGuidePopUp;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SlotOffersTest : public SlotsTest {
 protected:
  // Notes its name, and the popups that are open when it runs.
  Action Note(std::string name) {
    // The name is captured by value because the callback runs after this method has returned. A
    // note such as "close:" means that no popup was open.
    return {&Hub(),
            [=, this] { notes.push_back(fmt::format("{}:{}", name, fmt::join(Popups(), ","))); }};
  }

  void OfferAd() {
    game().Answer("isReady", "true");
    PopManager::Ins().Show(PopType::SlotAdPopUp, {Note("success"), Note("close")});
    game().Step(0.5);
  }

  std::vector<std::string> notes;
};

// Both payloads end in the same spin, but "slots" first shows a popup that has to be confirmed,
// while "pushslots" goes straight there. The push arrives before the init and user replies, so it
// has to be kept until loading is done.
TEST_F(SlotOffersTest, APushNotificationLeadsToASpinAfterLoading) {
  for (const std::string payload : {"slots", "pushslots"}) {
    SCOPED_TRACE(payload);
    Launch();
    game().Send("push_Finish", payload);
    game().Send("init_Finish", "{}");
    game().Send("queryUserInfo_Finish", UserInfo());
    game().Step(2.5);
    if (payload == "slots") game().Tap("PushResult/m_OKButton");
    EXPECT_THAT(Popups(), ElementsAre("SlotRewardPopUP"));
    EXPECT_THAT(CallsTo("querySlots"), ElementsAre(HasSubstr(R"(["pushslots",)")));
    Quit();
  }
}

// The second Show comes while the first popup is open, so it is turned down and runs only its
// close callback. A tap on OK then runs close with the popup already gone, and ok with the spin
// open.
TEST_F(SlotOffersTest, ThePushPopupRunsItsCallbacksAroundTheSpin) {
  Start();
  PushResult::Show(Note("shown"), Note("ok"), Note("close"));
  PushResult::Show(Note("shown again"), Note("ok again"), Note("refused"));
  game().Step(0.5);
  game().Tap("m_OKButton");
  EXPECT_THAT(
      notes, ElementsAre("shown:PushResult", "refused:PushResult", "close:", "ok:SlotRewardPopUP"));
}

// Progress starts at 30 and the ad adds 50. The sum of 80 completes a threshold of 80 but not one
// of 81, and a threshold of 0 does not count as reached. Without the cash economy nothing is
// added. The completing row comes last because it leaves the flag set and the reward popup open.
TEST_F(SlotOffersTest, TheSlotAdAddsProgressAndMarksACompletedStretch) {
  const struct {
    int threshold;
    bool earning;
    int progress;
    bool completes;
  } cases[] = {
      {0, true, 80, false}, {81, true, 80, false}, {80, false, 30, false}, {80, true, 80, true}};
  Start();
  for (const auto& row : cases) {
    SCOPED_TRACE(fmt::format("{} {}", row.threshold, row.earning));
    SetEarning(row.earning);
    Hub().slotProgressCumulative.SetValue(30);
    Hub().slotProgressMax.SetValue(row.threshold);
    notes.clear();
    OfferAd();
    EXPECT_EQ(TextOf("SlotAdText"), "Chest progress +50");
    game().Tap("Adbutton");
    PlayVideo();
    game().Step(1);
    // The offer closes before success is reported, so neither callback finds it open.
    EXPECT_THAT(notes, ElementsAre("close:", "success:"));
    EXPECT_EQ(Hub().slotProgressCumulative.value(), row.progress);
    EXPECT_EQ(SlotGuidePopUp::showSlotAd(), row.completes);
    EXPECT_EQ(IsShown("SlotRewardPopUP"), row.completes);
  }
}

TEST_F(SlotOffersTest, ASkippedOrBlockedAdLeavesTheOfferOpen) {
  Start();
  OfferAd();
  game().Tap("Adbutton");
  PlayVideo(false);
  game().Step(1);
  BlockAdMgr::blockedAd_FromJava() = true;
  // Discards the calls made so far, so that the check below sees only what the blocked tap causes.
  MethodsCalled();
  game().Tap("Adbutton");
  EXPECT_THAT(MethodsCalled(), IsEmpty());
  EXPECT_TRUE(IsShown("CptToast"));
  EXPECT_EQ(Hub().slotProgressCumulative.value(), 0);
  game().Tap("SlotAdPopUp/btnClose");
  // A skipped video and a blocked tap run neither callback; the only note comes from closing the
  // offer by hand.
  EXPECT_THAT(notes, ElementsAre("close:"));
}

// The refused attempt without the cash economy must not use up the bonus: the first popup that
// does open still shows it, and the second no longer does.
TEST_F(SlotOffersTest, TheGuideShowsTheBonusOnceAndNeedsTheCashEconomy) {
  Start();
  SlotGuidePopUp::showSlotAd() = true;
  SetEarning(false);
  PopManager::Ins().Show(PopType::SlotGuidePopUp);
  EXPECT_THAT(Popups(), IsEmpty());

  SetEarning(true);
  for (const bool withBonus : {true, false}) {
    PopManager::Ins().Show(PopType::SlotGuidePopUp);
    game().Step(0.5);
    ASSERT_EQ(IsShown("m_SlotAdText"), withBonus);
    if (withBonus) {
      EXPECT_EQ(TextOf("m_SlotAdText"), "Chest progress +50");
    }
    game().Tap("m_SlotButton");
  }
  EXPECT_THAT(Popups(), IsEmpty());
}

}  // namespace
}  // namespace kalvora
