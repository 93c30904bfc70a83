/*
 * Checks the purse popup WithdrawalPIX and the drawer in the catalogue that leads to it. From the
 * account form the purse can take in the chosen goods or be paid out; from the drawer it opens
 * without a form, so its request carries no account. Tests edit the shared reply and then send it
 * with AnswerGoods() or by opening the catalogue, so an edit has no effect until then.
 */
#include "cashout/server/server_withdraw_mgr.hpp"
#include "play/cashout/forms_test_base.hpp"
#include "ui/widgets/gauge.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;

constexpr char kTakeOut[] = "WithdrawalPIX/m_CliamButton";
constexpr char kKey[] = R"(Мария "M" Nguyễn)";
// What kKey becomes in the request: its quotes are escaped, while letters outside ASCII stay as
// they are.
constexpr char kExtra[] = R"({"kind":"B2","key":"Мария \"M\" Nguyễn"})";

class PurseTest : public FormsTestBase {
 protected:
  PurseTest() { game().Answer("getCloudParam:PixButtonShow", "on"); }

  void OpenPurseFromForm() {
    OpenPixForm();
    Fill("m_Input", kKey);
    game().Tap("WithdrawalPhone/m_CliamButton");
  }

  // 200 is fully out, where m_PixShowButton works; 0 is slid in.
  static float DrawerX() {
    return RequireVisible("m_PixButton").parent()->transform().anchoredPosition.x;
  }
};

TEST_F(PurseTest, AddMovesTheGoodsIntoIt) {
  OpenPurseFromForm();
  EXPECT_EQ(TextOf("m_progresstext"), "R$40/R$100");
  EXPECT_EQ(TextOf("m_gaugeText"), "Add R$9 to your purse");
  game().Tap("m_AddButton");

  EXPECT_THAT(
      CallsTo("withDraw"),
      ElementsAre(Arguments({21, "", "", "PIX", kExtra, "draw2purse", "withDraw_WithdrawalPIX"})));
  EXPECT_THAT(Popups(), ElementsAre("WithdrawalMain", "PopLoadingView"));
  // The goods moved into the purse is remembered for a rebate, in contrast to taking out, which
  // resets the id to 0.
  EXPECT_EQ(ServerWithdrawMgr::withDrawRebatesGoodId(), 21);
  EXPECT_TRUE(Logged("APP_PixDeposit"));
  // What the player typed as the account must not reach the log.
  EXPECT_FALSE(Logged("Мария"));
}

TEST_F(PurseTest, ClaimTakesItOutToTheFormsAccountAndEarnsNoRebate) {
  reply["pix_purse"]["progress"] = "1";
  OpenPurseFromForm();
  ServerWithdrawMgr::withDrawRebatesGoodId() = 11;
  game().Tap(kTakeOut);

  EXPECT_THAT(
      CallsTo("withDraw"),
      ElementsAre(Arguments({0, "", "", "PIX", kExtra, "purse2draw", "withDraw_WithdrawalPIX"})));
  EXPECT_EQ(ServerWithdrawMgr::withDrawRebatesGoodId(), 0);
  EXPECT_TRUE(Logged("APP_PixTake"));
}

TEST_F(PurseTest, FromItsButtonItOnlyTakesOutAndOnlyWhenFull) {
  // The share is held between 0 and 1, and unreadable text counts as 0. Taking out needs a full 1,
  // so 0.99 leaves the button disabled.
  const struct {
    const char* progress;
    float share;
  } cases[] = {{"0.99", 0.99f}, {"soon", 0}, {"-3", 0}, {"1e300", 1}, {"1.2", 1}};
  OpenCatalogue();
  bool first = true;
  for (const auto& [progress, share] : cases) {
    SCOPED_TRACE(progress);
    reply["pix_purse"]["progress"] = progress;
    AnswerGoods();
    log.clear();
    game().Tap("m_PixShowButton");
    // The opening is logged in the first round alone; the log is cleared in each round so that an
    // earlier entry cannot match.
    EXPECT_EQ(Logged("APP_PixOpen"), std::exchange(first, false));
    EXPECT_FLOAT_EQ(RequireVisible("WithdrawalPIX/gaugeX").Get<GaugeX>()->Percentage(), share);
    EXPECT_EQ(IsEnabled(kTakeOut), share == 1);
    game().Tap("WithdrawalPIX/m_CloseButton");
  }

  // The last round left progress at 1.2, so the purse still counts as full.
  game().Tap("m_PixShowButton");
  EXPECT_FALSE(IsShown("m_AddButton"));
  EXPECT_FALSE(IsShown("m_gaugeText"));
  game().Tap(kTakeOut);
  EXPECT_THAT(
      CallsTo("withDraw"),
      ElementsAre(Arguments({0, "", "", "PIX", "", "purse2draw", "withDraw_WithdrawalPIX"})));
}

TEST_F(PurseTest, ItsDrawerNeedsAPurseThatIsOnAndTheOperatorsSwitch) {
  OpenCatalogue();
  EXPECT_TRUE(IsShown("PanelPix"));
  const Json purse = reply["pix_purse"];
  for (const Json& missing : {Json(), Json{{"on", 0}}}) {
    reply["pix_purse"] = missing;
    AnswerGoods();
    EXPECT_FALSE(IsShown("PanelPix")) << missing;
  }
  reply["pix_purse"] = purse;
  game().Answer("getCloudParam:PixButtonShow", "off");
  AnswerGoods();
  EXPECT_FALSE(IsShown("PanelPix"));
}

TEST_F(PurseTest, ItsDrawerStaysWhereItWasSlidAndOpensOnlyOnceFullyOut) {
  OpenCatalogue();
  EXPECT_EQ(DrawerX(), 200);
  game().Tap("m_PixButton");
  EXPECT_FALSE(IsEnabled("m_PixShowButton"));
  game().Step(1.1);
  EXPECT_EQ(DrawerX(), 0);

  game().Tap("WithdrawalMain/m_CloseButton");
  OpenCatalogue();
  EXPECT_EQ(DrawerX(), 0);
  EXPECT_TRUE(IsShown("m_closePix"));

  game().Tap("m_PixButton");
  // A slide takes about a second: at 0.9 it is still moving and the button is disabled, at 1.1 it
  // has arrived.
  game().Step(0.9);
  EXPECT_TRUE(IsShown("m_openPix"));
  EXPECT_FALSE(IsEnabled("m_PixShowButton"));
  game().Step(0.2);
  EXPECT_EQ(DrawerX(), 200);
  EXPECT_TRUE(IsEnabled("m_PixShowButton"));
}

}  // namespace
}  // namespace kalvora
