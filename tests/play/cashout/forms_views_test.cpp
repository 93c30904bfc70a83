// Set KALVORA_SHOTS to a folder to look at the screens that these tests pass.
#include <cstdlib>

#include "play/cashout/forms_test_base.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {
namespace {

class FormsViewsTest : public FormsTestBase, public testing::WithParamInterface<const char*> {
 protected:
  FormsViewsTest() {
    options.language = GetParam();
    options.size = kScreen;
    game().Answer("getCloudParam:PixButtonShow", "on");
  }

  // Every text fits, and the popup's card leaves room for its ribbon on the shortest screen.
  void Check(const std::string& popup, std::string_view variant = "") {
    game().Step(0.6);
    EXPECT_THAT(OverflowingTexts(), testing::IsEmpty()) << popup;
    EXPECT_LE(RequireVisible(popup + "/card").transform().Size().y, kMaxCardHeight) << popup;
    if (const char* shots = std::getenv("KALVORA_SHOTS")) {
      game().Shot(fmt::format("{}/{}-{}{}.png", shots, GetParam(), popup, variant));
    }
  }

  void CheckAndClose(const std::string& popup, std::string_view variant = "") {
    Check(popup, variant);
    game().Tap(popup + "/m_CloseButton");
  }

  // Passes every screen, with `serverText` wherever the server has a say.
  void Tour(const std::string& serverText, std::string_view variant) {
    WalletGoods().update({{"active_days", 2}, {"level", 4}, {"durian", 3}, {"countdown", 3725}});
    WalletGoods()["remarks"] = {serverText};
    Start();
    AnswerGoods();
    Check("WithdrawTipPopUpView", variant);
    game().Tap("m_OkButton");
    Check("WithdrawalMain", variant);
    TapGoods();
    Check("WithdrawalTag", variant);
    game().Tap("WithdrawalTag/m_CliamButton");
    Fill("m_Input", "Maria da Silva");
    CheckAndClose("WithdrawalPhone", variant);

    game().Tap("WithdrawalMain/m_CloseButton");
    OpenPixForm();
    Fill("m_Input", "123.456.789-00");
    game().Tap("dpd_Test");
    Check("WithdrawalPhone", std::string(variant) + "-choice");
    game().Tap("Dropdown List/Toggle#1");
    game().Tap("WithdrawalPhone/m_CliamButton");
    CheckAndClose("WithdrawalPIX", variant);

    game().Tap("amzoneClickBtn");
    Check("AmazonWithdrawalPanel", variant);
    game().Tap("AmazonWithdrawalPanel/m_Button");
    CheckAndClose("WithdrawalamazonPhone", variant);

    AnswerSubmit(WriteJson({{"status_msg", serverText},
                            {"auto_review_reduce", {{"status", 1}, {"reduce_coin", 10000}}}}));
    CheckAndClose("WithdrawalReduceCoin", variant);
    CheckAndClose("WithdrawalSuccess", variant);
    PopManager::Ins().Show(PopType::StarReviewPopup);
    game().Step(0.5);
    game().Tap("star4");
    CheckAndClose("StarReviewPopup", variant);

    game().Send("withDrawList_Finish", R"({"list": []})");
    CheckAndClose("WithdrawalHistory", std::string(variant) + "-empty");
    game().Send("withDrawList_Finish", History(serverText));
    game().Tap("btnShowDetail");
    Check("WithdrawalHistory", variant);
  }

 private:
  static constexpr Vec2 kScreen{540, 960};
  static constexpr float kMaxCardHeight = 1720;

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
};

TEST_P(FormsViewsTest, EverythingFits) {
  Tour("In payment: the credit will be sent to your account within 1 business day.", "");
}

INSTANTIATE_TEST_SUITE_P(Languages, FormsViewsTest,
                         testing::Values("en", "id", "pt", "ru", "th", "vi", "ms"));

using LongFormsViewsTest = FormsViewsTest;

TEST_P(LongFormsViewsTest, LongTextsAndListsScroll) {
  std::string essay;
  for (int more = 0; more < 20; ++more) {
    essay += "The payment provider has a great deal to say about this cash-out. ";
    Channel(0)["extra_line"].push_back(Channel(0)["extra_line"][1]);
    Channel(1)["goods"].push_back(
        {{"id", 40 + more}, {"name", "$50"}, {"category", "draw_gift_card"}, {"durian", 9 + more}});
  }
  Tour(essay, "-long");
}

INSTANTIATE_TEST_SUITE_P(English, LongFormsViewsTest, testing::Values("en"));

}  // namespace
}  // namespace kalvora
