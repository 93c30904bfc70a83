/*
 * Opens the withdrawal history with made-up entries and checks the colour, time and failure
 * details of its rows. OpenHistory() sends one withDrawList_Finish reply built from a list of
 * statuses, and the game must have been started first. The popup stays open until its close button
 * is tapped, so tests that open it again close it first.
 */
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "play/cashout/forms_test_base.hpp"

namespace kalvora {
namespace {

class HistoryTest : public FormsTestBase {
 protected:
  // One entry for each status.
  void OpenHistory(const std::vector<int>& statuses, std::int64_t timeStamp = 1'800'000'000) {
    Json list = Json::array();
    for (const int status : statuses) {
      // The remark is formatted before the entry is added, so it carries the row's own index from
      // 0: the third row gets "Reason 2".
      list.push_back({{"time_stamp", timeStamp},
                      {"amount", "R$5"},
                      {"status", "Status"},
                      {"status_int", status},
                      {"remark", fmt::format("Reason {}", list.size())}});
    }
    game().Send("withDrawList_Finish", WriteJson({{"list", list}}));
  }

  void Scroll(float progress) {
    RequireVisible("m_ScrollRect").Get<ScrollView>()->SetProgress(progress);
    game().StepFrames();
  }

  static bool BubbleIsUp() { return IsShown("transFailDetial"); }
};

TEST_F(HistoryTest, ColoursEachStatusAndOffersDetailsOfFailuresOnly) {
  const struct {
    int status;
    const char* colour;
    bool hasDetail = false;
  } cases[] = {{4, "#01E806"},        {5, "#01E806"}, {9, "#01E806"}, {8, "#FF292C", true},
               {10, "#FF292C", true}, {7, "#BF826F"}, {-1, "#BF826F"}};
  Start();
  for (const auto& [status, colour, hasDetail] : cases) {
    SCOPED_TRACE(status);
    OpenHistory({status});
    EXPECT_EQ(RequireVisible("DesText2").Get<Text>()->color(), Color::Parse(colour));
    EXPECT_EQ(IsShown("btnShowDetail"), hasDetail);
    EXPECT_EQ(IsEnabled("DesText2"), hasDetail);
    EXPECT_FALSE(IsShown("emptyNote"));
    game().Tap("WithdrawalHistory/m_CloseButton");
  }
  OpenHistory({});
  EXPECT_TRUE(IsShown("emptyNote"));
}

TEST_F(HistoryTest, WritesLocalTimeForAnyTimeStamp) {
  game().device().utcOffsetSeconds = -3 * 3600;
  Start();
  // 1'800'000'000 is 2027-01-15 08:00:00 UTC, and the offset of -3 hours makes it 05:00:00.
  OpenHistory({4});
  EXPECT_EQ(TextOf("HistoryItem/DesText"), "2027/01/15 05:00:00");
  EXPECT_EQ(TextOf("HistoryItem/DesText1"), "R$5");
  game().Tap("WithdrawalHistory/m_CloseButton");
  // A time far beyond four-digit years is held to the year 9999.
  OpenHistory({4}, std::numeric_limits<std::int64_t>::max());
  EXPECT_THAT(TextOf("HistoryItem/DesText"), testing::StartsWith("9999/"));
}

TEST_F(HistoryTest, TheBubbleFollowsTheTappedRowAndOutlastsOnlyAnImmediateScroll) {
  Start();
  OpenHistory(std::vector(12, 8));
  game().Tap("btnShowDetail#0");
  EXPECT_EQ(TextOf("textFailDetial"), "Reason 0");
  game().Tap("DesText2#2");
  EXPECT_EQ(TextOf("textFailDetial"), "Reason 2");
  // A second tap on the row whose bubble is up closes it.
  game().Tap("btnShowDetail#2");
  EXPECT_FALSE(BubbleIsUp());

  game().Tap("btnShowDetail#2");
  // A small scroll straight after the tap is tolerated; a second later, scrolling takes the bubble
  // away.
  Scroll(0.01f);
  game().Step(1);
  EXPECT_TRUE(BubbleIsUp());
  Scroll(1);
  EXPECT_FALSE(BubbleIsUp());

  game().Tap("btnShowDetail#3");
  game().Step(0.6);
  game().Tap("transFailDetial");
  EXPECT_FALSE(BubbleIsUp());
}

}  // namespace
}  // namespace kalvora
