/*
 * Follows a cash-out from the goods card through its requirements and the account form to the
 * withDraw call. RequirementsTest covers the WithdrawalTag popup and what it lets through;
 * AccountFormTest covers WithdrawalPhone, its inputs and the arguments that it submits. Both
 * change the inherited reply through Channel, WalletGoods or PixGoods, and a change reaches the
 * game only when the reply is sent, so edits come before OpenCatalogue or are followed by
 * AnswerGoods. The outcome is read from the popups, the calls to the host and the log.
 */
#include "cashout/server/server_withdraw_mgr.hpp"
#include "core/crypto_prefs.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "play/cashout/forms_test_base.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kClaim[] = "WithdrawalPhone/m_CliamButton";

class RequirementsTest : public FormsTestBase {
 protected:
  // The name of the sprite is what tells a met requirement from an unmet one.
  static std::string MarkOf(std::string_view path) {
    return RequireVisible(path).Get<Image>()->sprite()->name();
  }
};

TEST_F(RequirementsTest, ShowOnlyWhatIsAskedForAndLeadToTheForm) {
  OpenCatalogue();
  TapGoods();
  EXPECT_EQ(TextOf("WithdrawalTag/DesText"), "To cash out R$5, you need:");
  // The two remarks are joined with nothing in between; the space comes from the second one, "
  // Once only.".
  EXPECT_EQ(TextOf("WithdrawalTag/DesText2"), "Paid within a day. Once only.");
  EXPECT_EQ(TextOf("value_coin"), "500/500");
  EXPECT_EQ(MarkOf("img_coin"), "art/icons/success");
  // These goods ask for coins alone, so the rows for days, level and durians and the countdown
  // have nothing to show.
  for (const char* hidden : {"row_day", "row_level", "row_maxFruit", "m_countsprite"}) {
    EXPECT_FALSE(IsShown(hidden)) << hidden;
  }
  game().Tap("WithdrawalTag/m_CliamButton");
  EXPECT_THAT(Popups(), ElementsAre("WithdrawalMain", "WithdrawalPhone"));
}

TEST_F(RequirementsTest, EachUnmetOneIsCrossedAndBarsTheWay) {
  const struct {
    const char* key;
    int required;
    std::string row;
    // Each requirement is one more than the reply gives the player: 2 days, level 4 and 3 durians.
    const char* shown;
  } cases[] = {{"active_days", 3, "day", "2/3"},
               {"level", 5, "level", "4/5"},
               {"durian", 4, "maxFruit", "3/4"}};
  OpenCatalogue();
  for (const auto& [key, required, row, shown] : cases) {
    WalletGoods()[key] = required;
    AnswerGoods();
    TapGoods();
    EXPECT_EQ(TextOf("value_" + row), shown);
    EXPECT_EQ(MarkOf("img_" + row), "art/icons/error");
    EXPECT_FALSE(IsEnabled("WithdrawalTag/m_CliamButton")) << key;
    game().Tap("WithdrawalTag/m_CloseButton");
    // Without this, the next round would have two unmet requirements and could not tell which of
    // them bars the button.
    WalletGoods().erase(key);
  }
}

TEST_F(RequirementsTest, GoodsThatTheServerHoldsBackEndInItsRemarks) {
  // The coins suffice, so the requirements still open and their button still works. It then leads
  // to the server's remarks and not to the form.
  WalletGoods()["enable"] = 0;
  OpenForm();
  EXPECT_THAT(Popups(), ElementsAre("WithdrawalMain", "LuckTimeResult"));
  EXPECT_TRUE(Shows("LuckTimeResult", "Paid within a day. Once only."));
}

TEST_F(RequirementsTest, ACountdownRunsDownAndItsFirstOpeningIsReported) {
  WalletGoods()["countdown"] = 4;
  OpenCatalogue();
  TapGoods();
  EXPECT_EQ(TextOf("m_counttext"), "00:00:04");
  EXPECT_TRUE(Logged("APP_SlotsCashOpen"));

  game().Tap("WithdrawalTag/m_CloseButton");
  // The first opening is in the log already, so the log has to be emptied before the second one
  // can be judged.
  log.clear();
  TapGoods();
  EXPECT_FALSE(Logged("APP_SlotsCashOpen"));
  // Six seconds outlast the four of the countdown. The clock has to stop at zero and not run below
  // it, and the button has to be usable afterwards.
  game().Step(6);
  EXPECT_EQ(TextOf("m_counttext"), "00:00:00");
  EXPECT_TRUE(IsEnabled("WithdrawalTag/m_CliamButton"));
}

TEST_F(RequirementsTest, TheFirstOpeningIsMarkedApartFromTheDaysPlayed) {
  // The goods' id is 16 too, so a mark stored under the bare id would meet the key of that day.
  // The first opening would then look like a second one and go unreported.
  constexpr char kSixteenthOfJanuary[] = "16";
  WalletGoods()["id"] = 16;
  WalletGoods()["countdown"] = 4;
  // Started by hand so that the day's key is written into a running game; OpenCatalogue sees that
  // it is launched and does not start it again.
  Start();
  CryptoPrefs::SetInt(kSixteenthOfJanuary, 1);
  OpenCatalogue();
  TapGoods();
  EXPECT_TRUE(Logged("APP_SlotsCashOpen"));
  EXPECT_EQ(CryptoPrefs::GetInt(kSixteenthOfJanuary), 1);
}

class AccountFormTest : public FormsTestBase {
 protected:
  static std::string Typed(std::string_view input) {
    return RequireVisible(input).Get<InputField>()->text();
  }

  // The "extra" argument of the one submit so far.
  std::string SubmittedExtra() { return Json::parse(CallsTo("withDraw").at(0)).at(4); }
};

TEST_F(AccountFormTest, SubmitsWhatWasTypedAndNeverLogsIt) {
  OpenForm();
  EXPECT_EQ(TextOf("WithdrawalPhone/way"), "Wallet");
  Fill("m_Input#0", R"(Иван "Ваня" O'Neil \ สมชาย)");
  Fill("m_Input#1", "0812-555");
  game().Tap(kClaim);

  // The keys stand in the order of the form's lines; sorted, "Account" would come before "name".
  // The object travels as a string inside the argument list, so Arguments escapes its quotes a
  // second time.
  const std::string extra = R"({"name":"Иван \"Ваня\" O'Neil \\ สมชาย","Account":"0812-555"})";
  EXPECT_THAT(CallsTo("withDraw"), ElementsAre(Arguments({11, "", "", "Wallet", extra, "withdraw",
                                                          "withDraw_WithdrawalPhone"})));
  EXPECT_THAT(Popups(), ElementsAre("WithdrawalMain", "PopLoadingView"));
  EXPECT_EQ(ServerWithdrawMgr::withDrawRebatesGoodId(), 11);

  // The server repeats the account number in its message. The message may go into the recorded
  // event, but the log gets only the fact of the failure.
  game().Send("withDraw_Finish", R"({"exception_data":{"code":7,"message":"No wallet 0812-555"}})");
  EXPECT_THAT(CallsTo("recordEvent"), testing::Contains(testing::HasSubstr("No wallet")));
  EXPECT_TRUE(Logged("The cash-out has failed"));
  EXPECT_FALSE(Logged("Иван"));
  EXPECT_FALSE(Logged("0812"));
}

TEST_F(AccountFormTest, ClaimFollowsTheInputsFromTheStart) {
  OpenForm();
  EXPECT_FALSE(IsEnabled(kClaim));
  // One filled input of two is not enough, while a single character in each is. Emptying either
  // one bars the button again.
  Fill("m_Input#0", "Ana");
  EXPECT_FALSE(IsEnabled(kClaim));
  Fill("m_Input#1", "7");
  EXPECT_TRUE(IsEnabled(kClaim));
  game().PressKey(Key::Backspace);
  EXPECT_FALSE(IsEnabled(kClaim));
}

TEST_F(AccountFormTest, AChoiceSendsItsKeyAndTurnsItsArrowWhileOpen) {
  // The channel pays from 100 and these goods pay 9 by default, so without this the claim would
  // not reach the submit.
  PixGoods()["pay_cash"] = "100";
  OpenPixForm();
  EXPECT_EQ(TextOf("WithdrawalPhone/way"), "PIX");
  const Transform& arrow = RequireVisible("DropImage").transform();
  game().Tap("dpd_Test");
  game().StepFrames();
  EXPECT_EQ(arrow.localScale.y, -1);
  // The options keep the order of the reply, B2, C2, A2, so the second is C2; sorted by key it
  // would be B2. What is sent is this key and not the caption "CPF / CNPJ".
  game().Tap("Dropdown List/Toggle#1");
  EXPECT_EQ(arrow.localScale.y, 1);
  Fill("m_Input", R"(João "Zé" 李)");
  game().Tap(kClaim);

  const std::string extra = R"({"kind":"C2","key":"João \"Zé\" 李"})";
  EXPECT_THAT(CallsTo("withDraw"), ElementsAre(Arguments({21, "", "", "PIX", extra, "withdraw",
                                                          "withDraw_IsPix_WithdrawalPhone"})));
  EXPECT_EQ(ServerWithdrawMgr::withDrawRebatesGoodId(), 21);
}

TEST_F(AccountFormTest, RemembersAnswersAndSurvivesOddLines) {
  // The first two lines add nothing to the submit: one has no inputs, the other a choice without a
  // text field. In a line with a choice, "text_123" is remembered as "123", while the lone note
  // keeps its prefix. "gone" is no longer among the options, so the bank falls back to the first,
  // x. The field "key" comes twice, and the first answer, "123", stands against "second".
  Channel(0)["extra_line"] = Json::parse(R"([
    {"title": "No inputs"},
    {"title": "No text part", "list": [{"field": "lone", "select": {"a": "A"}}]},
    {"list": [{"field": "kind", "select": {"a": "A", "b": "B"}, "remember": "b"},
              {"field": "key", "remember": "text_123"}]},
    {"list": [{"field": "bank", "select": {"x": "X", "y": "Y"}, "remember": "gone"},
              {"field": "key", "remember": "second"}]},
    {"list": [{"field": "note", "remember": "text_stays"}]}])");
  OpenForm();
  EXPECT_EQ(TextOf("dpd_Test"), "B");
  EXPECT_EQ(Typed("m_Input"), "123");
  // Nothing has been typed, so the remembered answers alone must be enough to enable the button.
  game().Tap(kClaim);
  EXPECT_EQ(SubmittedExtra(), R"({"kind":"b","key":"123","bank":"x","note":"text_stays"})");
  EXPECT_FALSE(Logged("text_stays"));
}

TEST_F(AccountFormTest, TabScrollsALongOneToTheNextInput) {
  constexpr int kLines = 12;
  Json& lines = Channel(0)["extra_line"] = Json::array();
  for (int line = 0; line < kLines; ++line) lines[line]["list"][0]["field"] = std::to_string(line);
  OpenForm();
  // Only the first input is tapped. Every later one gets the focus from Tab, and the list has to
  // scroll it into view before the check at the top of the next round.
  game().Tap("m_Input");
  const Rect view = RequireVisible("WithdrawalPhone/lines").transform().WorldRect();
  for (int line = 0; line < kLines; ++line) {
    EXPECT_TRUE(view.Contains(InputField::Focused()->transform().Position())) << line;
    game().Type("x");
    game().PressKey(Key::Tab);
  }
  // One empty input would bar the button, so this also shows that each Tab went to an input not
  // yet filled.
  EXPECT_TRUE(IsEnabled(kClaim));
}

TEST_F(AccountFormTest, WithoutLinesSendsNoExtra) {
  Channel(0).erase("extra_line");
  OpenForm();
  game().Tap(kClaim);
  // An empty string, not an empty object.
  EXPECT_EQ(SubmittedExtra(), "");
}

TEST_F(AccountFormTest, PaysByTheChannelThatItShowedWhateverARefreshBrings) {
  Channel(0).erase("extra_line");
  OpenForm();
  // Wallet leaves the reply while its form is open. The form has to submit the channel that it was
  // opened with, not whichever is first now.
  reply["factories"]["list"].erase(0);
  AnswerGoods();
  game().Tap(kClaim);
  EXPECT_EQ(Json::parse(CallsTo("withDraw").at(0)).at(3), "Wallet");
}

TEST_F(AccountFormTest, IsTheFirstChannelsIfARefreshHasRemovedTheChosenOne) {
  OpenCatalogue();
  game().Tap("channels/togSecond");
  game().Step(kCardBuildSeconds);
  TapGoods();
  // Here the chosen channel goes while the requirements are still open, so the form has yet to
  // pick its channel and takes the first.
  reply["factories"]["list"].erase(1);
  AnswerGoods();
  game().Tap("WithdrawalTag/m_CliamButton");
  EXPECT_EQ(TextOf("WithdrawalPhone/way"), "Wallet");
}

TEST_F(AccountFormTest, AMinimumLeadsToTheSubmitThePurseOrTheRemark) {
  // With the switch on, a channel named PIX and a purse in the reply, the claim leads to the purse
  // whatever the amount. In all other rows the amount decides against the minimum of 100: "100" is
  // submitted, while "99.99", "9" and the unreadable "lots" bring up the channel's remark.
  const struct {
    const char* pixButtonShow;
    const char* channel;
    bool hasPurse;
    const char* cash;
    std::string opens;
  } cases[] = {
      {"off", "PIX", true, "99.99", "LuckTimeResult"},
      {"off", "PIX", true, "lots", "LuckTimeResult"},
      {"off", "PIX", true, "100", "PopLoadingView"},
      {"on", "PIX", true, "9", "WithdrawalPIX"},
      {"on", "PIX", true, "500", "WithdrawalPIX"},
      {"on", "Bank", true, "100", "PopLoadingView"},
      {"on", "Bank", true, "9", "LuckTimeResult"},
      {"on", "PIX", false, "100", "PopLoadingView"},
      {"on", "PIX", false, "9", "LuckTimeResult"},
  };
  // Kept aside because the rounds without a purse overwrite it in the reply.
  const Json purse = reply["pix_purse"];
  // Without lines there is nothing to fill in, and the claim can be tapped at once.
  Channel(1).erase("extra_line");
  for (const auto& [pixButtonShow, channel, hasPurse, cash, opens] : cases) {
    SCOPED_TRACE(fmt::format("{} {} {} {}", pixButtonShow, channel, hasPurse, cash));
    game().Answer("getCloudParam:PixButtonShow", pixButtonShow);
    Channel(1)["name"] = channel;
    reply["pix_purse"] = hasPurse ? purse : Json();
    PixGoods()["pay_cash"] = cash;
    OpenPixForm();
    game().Tap(kClaim);

    EXPECT_THAT(Popups(), ElementsAre("WithdrawalMain", opens));
    EXPECT_EQ(Shows(opens, "PIX pays from R$100."), opens == "LuckTimeResult");
    if (opens == "PopLoadingView") {
      EXPECT_THAT(CallsTo("withDraw"), ElementsAre(Arguments({21, "", "", channel, "", "withdraw",
                                                              "withDraw_IsPix_WithdrawalPhone"})));
    } else {
      EXPECT_THAT(CallsTo("withDraw"), IsEmpty());
    }
    // Each round needs a new launch. OpenCatalogue starts the game only when it is not running,
    // and the next cloud parameter is answered before that start.
    Quit();
  }
}

}  // namespace
}  // namespace kalvora
