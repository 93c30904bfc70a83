// The cash-out's views under a server that has far too much to say.
#include "play/cashout/forms_test_base.hpp"
#include "play/views/proofreader.hpp"

namespace kalvora {
namespace {

// Every view is filled past its height and then searched for flaws in its layout. Check leaves the
// popup open, for a test that goes on from it; CheckAndClose returns to what lies beneath.
class FormsViewsTest : public FormsTestBase {
 protected:
  // Also, the popup's card leaves room for its ribbon on the shortest screen.
  void Check(const std::string& popup) {
    game().Step(0.6);
    EXPECT_THAT(FlawsOf(RequireVisible(popup)), testing::IsEmpty());
    EXPECT_LE(RequireVisible(popup + "/card").transform().Size().y, kMaxCardHeight) << popup;
  }

  void CheckAndClose(const std::string& popup) {
    Check(popup);
    game().Tap(popup + "/m_CloseButton");
  }

  // One entry for each of several states, and one whose status is as long as its remark, so that
  // both texts have to cope with the length.
  static std::string History(const std::string& serverText) {
    const auto entry = [&](int status_int, const std::string& status) {
      return Json{{"time_stamp", 1'800'000'000},
                  {"amount", "Rp1.000.000"},
                  {"status", status},
                  {"status_int", status_int},
                  {"remark", serverText}};
    };
    return WriteJson({{"list",
                       {entry(0, "In review"), entry(4, "Paid"), entry(8, "Failed, refunded"),
                        entry(4, serverText), entry(10, "Failed")}}});
  }

 private:
  static constexpr float kMaxCardHeight = 1720;
};

TEST_F(FormsViewsTest, LongTextsAndListsScroll) {
  std::string essay;
  // Twenty rounds give a text of twenty sentences, an account form of 22 lines and 20 gift cards.
  for (int more = 0; more < 20; ++more) {
    essay += "The payment provider has a great deal to say about this cash-out. ";
    Channel(0)["extra_line"].push_back(Channel(0)["extra_line"][1]);
    Channel(1)["goods"].push_back(
        {{"id", 40 + more}, {"name", "$50"}, {"category", "draw_gift_card"}, {"durian", 9 + more}});
  }
  // The days, level and durians equal what the player has, so every row of the requirements is
  // shown and yet none of them bars the way to the form.
  WalletGoods().update({{"active_days", 2}, {"level", 4}, {"durian", 3}, {"countdown", 3725}});
  WalletGoods()["remarks"] = {essay};

  OpenCatalogue();
  TapGoods();
  Check("WithdrawalTag");
  game().Tap("WithdrawalTag/m_CliamButton");
  CheckAndClose("WithdrawalPhone");
  game().Tap("amzoneClickBtn");
  CheckAndClose("AmazonWithdrawalPanel");

  // The reply comes without a submit before it and has to open the result all the same.
  AnswerSubmit(WriteJson({{"status_msg", essay}}));
  CheckAndClose("WithdrawalSuccess");

  game().Send("withDrawList_Finish", History(essay));
  game().Tap("btnShowDetail");
  Check("WithdrawalHistory");
}

}  // namespace
}  // namespace kalvora
