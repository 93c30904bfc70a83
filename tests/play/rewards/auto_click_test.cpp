/*
 * Presses the main button of offers at chosen pixels and checks when repeated clicks at one
 * position are reported, both by clickCR to the host and as an AC event. The positions are kept in
 * CryptoPrefs, so the count goes on after a restart.
 */
#include "core/crypto_prefs.hpp"
#include "engine/templates/template.hpp"
#include "engine/ui/button.hpp"
#include "support/offer_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class AutoClick : public OfferTest {
 protected:
  static constexpr char kHistory[] = "userBtnClickPosition_menu";

  // Clicks the main button of a new offer, `offset` pixels right of its middle.
  void Click(float offset = 0) {
    Offer(RewardItem_Newer());
    const Vec2 middle = ListInterface(kOk).front().pixels.Center();
    // Whole pixels make equal offsets give equal positions.
    game().Press({std::trunc(middle.x) + offset, std::trunc(middle.y)});
    game().Release();
  }
};

TEST_F(AutoClick, TheFifthClickAtOnePositionIsReportedEvenAfterARestart) {
  StartPlaying();
  // Four clicks at each of two positions, in turn. The click after the restart is the fifth at the
  // first one.
  for (int click = 0; click < 8; ++click) Click(click % 2 == 0 ? 0 : 10);
  EXPECT_THAT(CallsTo("clickCR"), IsEmpty());

  Quit();
  StartPlaying();
  Click();
  EXPECT_THAT(CallsTo("clickCR"),
              ElementsAre(R"(["autoClick_Menu_ac"])", R"(["autoClick_Menu_ac"])"));
  EXPECT_THAT(
      EventsNamed("AC"),
      testing::AllOf(SizeIs(2), testing::Each(R"({"reason":"autoClick","result":"menu"})")));
  // This is the fifth click at the other position and would be reported if its four earlier ones
  // were still stored.
  Click(10);
  EXPECT_THAT(CallsTo("clickCR"), IsEmpty()) << "a report clears the history";
}

TEST_F(AutoClick, OnlyTheLatestClicksCount) {
  game().Answer("getCloudParam:au_dt", "4");
  StartPlaying();
  CryptoPrefs::SetString(kHistory, "1-2&nonsense");
  // With the setting at 4 just three positions are kept, so even six equal clicks never add up to
  // a report. They also push out the unreadable entry.
  for (int click = 0; click < 6; ++click) Click();
  EXPECT_THAT(CallsTo("clickCR"), IsEmpty());
  EXPECT_THAT(CryptoPrefs::GetString(kHistory), testing::MatchesRegex("(540-[0-9]+&?){3}"));
}

TEST_F(AutoClick, AClickThatClosesThePopupCountsToo) {
  StartPlaying();
  RewardItem_Newer().ShowVideoPop();
  Decline();
  EXPECT_THAT(CryptoPrefs::GetString(kHistory), testing::StartsWith("540-"));
}

TEST_F(AutoClick, TheTimedBoxAddsAReportOfItsOwn) {
  // With this setting at 1 a single click is enough.
  game().Answer("getCloudParam:au_nat", "1");
  StartPlaying();
  Instantiate("TimedBox/TimedBox").Get<Button>()->onClick();
  EXPECT_THAT(CallsTo("clickCR"),
              ElementsAre(R"(["autoClick_Menu_ac"])", R"(["autoClick_Box_ac"])"));
}

}  // namespace
}  // namespace kalvora
