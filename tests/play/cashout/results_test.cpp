/*
 * Checks the popups that follow a submitted cash-out, and the tip that names a goods and leads to
 * the catalogue. AnswerSubmit() brings up WithdrawalSuccess, with WithdrawalReduceCoin above it
 * after a deduction; closing the result uncovers the catalogue, offers a rebate video or leaves
 * nothing. The goods id of a pending rebate is shared through ServerWithdrawMgr, so a test sets it
 * before the submit is answered.
 */
#include "cashout/results/withdraw_tip_pop_up_view.hpp"
#include "cashout/server/server_withdraw_mgr.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/ui/image.hpp"
#include "play/cashout/forms_test_base.hpp"

namespace kalvora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kOk[] = "WithdrawalSuccess/m_CliamButton";

using ResultTest = FormsTestBase;

TEST_F(ResultTest, ShowsTheServersWordsAndStaysOverTheCatalogueThatItAsksFor) {
  Start();
  // The braces and the unclosed tag must come through as plain text, not as a format or markup.
  AnswerSubmit(R"({"status_msg": "Paid {0} <color=red>today"})");
  EXPECT_EQ(TextOf("WithdrawalSuccess/DesText"), "Paid {0} <color=red>today");
  EXPECT_THAT(CallsTo("queryGoodsNew"), ElementsAre(R"(["queryGoods_WithdrawalSuccess"])"));
  AnswerGoods();
  game().Tap(kOk);
  EXPECT_THAT(Popups(), ElementsAre("WithdrawalMain"));
}

TEST_F(ResultTest, TheFirstOneOverTheCataloguePointsAtTheHistory) {
  Start();
  AnswerSubmit();
  game().Tap(kOk);
  // A cash-out made without the catalogue does not use up the first-time hint, which the loop
  // below then gives once in two rounds.
  EXPECT_THAT(CallsTo("firstWithDrawSucc"), IsEmpty()) << "without the catalogue";

  OpenCatalogue();
  for (int cashOut = 0; cashOut < 2; ++cashOut) {
    AnswerSubmit();
    game().Tap(kOk);
  }
  EXPECT_THAT(CallsTo("firstWithDrawSucc"), ElementsAre("[]"));
  EXPECT_TRUE(IsShown("m_tutorial_History"));
}

TEST_F(ResultTest, ClosingOffersTheRebateOrForgetsIt) {
  Start();
  ServerWithdrawMgr::withDrawRebatesGoodId() = 11;
  AnswerSubmit();
  game().Tap(kOk);
  EXPECT_EQ(ServerWithdrawMgr::withDrawRebatesGoodId(), 0);
  EXPECT_THAT(Popups(), IsEmpty());

  // return_coin makes the difference: the id is kept and the video offered, even when the result
  // is closed by its other button.
  ServerWithdrawMgr::withDrawRebatesGoodId() = 11;
  AnswerSubmit(R"({"return_coin": 500})");
  game().Tap("WithdrawalSuccess/m_CloseButton");
  EXPECT_EQ(ServerWithdrawMgr::withDrawRebatesGoodId(), 11);
  EXPECT_THAT(Popups(), ElementsAre("VideoPopUP"));
}

TEST_F(ResultTest, ADeductionIsToldOnTopAndCanBeDisputed) {
  Start();
  AnswerSubmit(R"({"auto_review_reduce": {"status": 1, "reduce_coin": 750}})");
  EXPECT_THAT(TextOf("WithdrawalReduceCoin/DesText"), HasSubstr("750"));
  game().Tap("supportButton");
  EXPECT_THAT(
      CallsTo("recordEvent"),
      testing::IsSupersetOf({Arguments(Json::array({"revoke_dialog_show", R"([{"value":750}])"})),
                             Arguments(Json::array({"ac_feedback", R"([{"reason":"revoke"}])"}))}));
  EXPECT_THAT(CallsTo("toast"), IsEmpty());
  // The thanks come with a delay; closing the popup within it, as below, drops them.
  game().Step(0.6);
  EXPECT_THAT(CallsTo("toast"), ElementsAre(HasSubstr("received your report")));

  game().Tap("supportButton");
  game().Tap("WithdrawalReduceCoin/m_CloseButton");
  game().Step(0.6);
  EXPECT_THAT(CallsTo("toast"), IsEmpty());
  EXPECT_THAT(CallsTo("queryGoodsNew"), Contains(R"(["WithdrawalReduceCoin_OnClose"])"));
  EXPECT_THAT(Popups(), ElementsAre("WithdrawalSuccess"));
}

using GoodsTipTest = FormsTestBase;

TEST_F(GoodsTipTest, NamesTheGoodsAndLeadsToTheCatalogueOnlyByOk) {
  const auto payPicture = [] {
    return RequireVisible("m_WithdrawModelImage").Get<Image>()->sprite()->name();
  };
  Start();
  AnswerGoods();
  EXPECT_EQ(TextOf("m_MoneyText"), "R$5");
  EXPECT_EQ(payPicture(), "paytheod/BR");
  // Closing the tip this way clears its flag and does not open the catalogue.
  PopUpUI::WithdrawTipPopUpView::SetClose();
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_FALSE(ServerWithdrawMgr::isShowWithDrawTip());

  // This country leads to no picture of its own, so the tip falls back to the wallet. R$5 has had
  // its tip, so R$9 is next.
  game().Send("queryUserInfo_Finish", UserInfo(R"({"launch_country": "../art/icons/coin"})"));
  AnswerGoods();
  EXPECT_EQ(TextOf("m_MoneyText"), "R$9");
  EXPECT_EQ(payPicture(), "art/icons/wallet");
  game().Tap("m_OkButton");
  EXPECT_THAT(Popups(), ElementsAre("WithdrawalMain"));
}

}  // namespace
}  // namespace kalvora
