/*
 * Feeds a running game the host's answers about goods, submitted cash-outs and coin rewards, and
 * checks which popups, toasts and follow-up calls result. A route, set by a tap or by writing
 * ServerWithdrawMgr's static flags, must be in place before a goods reply, because it decides
 * whether that reply opens a panel or passes unseen. Where a test quits and starts again, it
 * separates what is stored from what lives in memory.
 */
#include "cashout/server/server_withdraw_mgr.hpp"
#include "cashout/server/withdraw_rebate_mgr.hpp"
#include "drive/bot.hpp"
#include "engine/storage/prefs.hpp"
#include "rewards/server/server_mgr.hpp"
#include "rewards/verification/error_mgr.hpp"
#include "support/goods_test.hpp"

namespace kalvora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using GoodsReplyTest = GoodsTest;

// Covers an empty text, an object with exception_data, a text that is not JSON and a field of the
// wrong type. One query and one toast are expected in each round, which works because CallsTo()
// does not repeat calls from an earlier round.
TEST_F(GoodsReplyTest, AFailedReplyEndsTheWaitAndLeavesItsRouteToTheNextGoodOne) {
  StartPlaying();
  for (const char* failure : {"", R"({"exception_data":{}})", "<html>", R"({"coin":[]})"}) {
    SCOPED_TRACE(failure);
    game().Tap("GetMoneyButtonContrl/btn");
    EXPECT_THAT(CallsTo("queryGoodsNew"), ElementsAre(R"(["queryGoods_GetMoneyButtonOnClick"])"));
    EXPECT_THAT(Popups(), ElementsAre("PopLoadingView"));
    SendGoods(failure);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_THAT(CallsTo("toast"), SizeIs(1));
  }

  // The last failure did not use up the route set by the tap before it, so this empty object opens
  // the catalogue with its noGoods note.
  game().Send("queryGoods_Finish", "{}");
  game().Step(1);
  EXPECT_TRUE(IsShown("WithdrawalMain/noGoods"));
  game().Tap("WithdrawalMain/m_CloseButton");
  // That opening used up the route, so a further good reply opens nothing.
  SendGoods("{}");
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(GoodsReplyTest, GiftCardsAreListedOnceByTheirDurians) {
  StartPlaying();
  // Id 3 comes twice and the first one seen wins; had the later one won, "again" with durian 1
  // would lead the list. The rest sort by rising durian, 2, 2, 9, with equal values in order of
  // arrival, and the plain Item() is left out.
  SendGoods(Reply("{}", {{GiftCard(R"({"id":1,"name":"far","durian":9})"), Item(),
                          GiftCard(R"({"id":3,"name":"first","durian":2})")},
                         {GiftCard(R"({"id":3,"name":"again","durian":1})"),
                          GiftCard(R"({"id":2,"name":"second","durian":2})")}}));
  std::vector<std::string> names;
  for (const auto& card : ServerWithdrawMgr::Ins()->amzoneGoods) names.push_back(card.name);
  EXPECT_THAT(names, ElementsAre("first", "second", "far"));
}

TEST_F(GoodsReplyTest, TheGiftCardsRouteHoldsTheCatalogueBackUntilTheCashButton) {
  StartPlaying();
  game().Tap("HomeAmzoneButtonControl");
  SendGoods("{}");
  EXPECT_THAT(Popups(), ElementsAre("AmazonWithdrawalPanel"));

  // This flag does not open the catalogue while accessGoodType still holds the gift card route.
  ServerWithdrawMgr::isCoinOrWithdrawQueryGoods() = true;
  SendGoods("{}");
  EXPECT_THAT(Popups(), ElementsAre("AmazonWithdrawalPanel"));

  ServerWithdrawMgr::accessGoodType() = AccessGoodType::None;
  SendGoods("{}");
  EXPECT_THAT(Popups(), ElementsAre("WithdrawalMain"));
}

TEST_F(GoodsReplyTest, EachGoodsIsTippedOnceAndOnlyWhenThePlayerCanActOnIt) {
  const std::string reply =
      Reply("{}", {{Item(R"({"name":"locked"})")}, {Item(R"({"name":"R$2","enable":1})")}});
  Launch();
  game().Send("queryGoodsNew_Finish", reply);
  EXPECT_THAT(Popups(), ElementsAre("LoadingPopUp"));
  Quit();

  StartPlaying();
  OpenCatalogue(reply);
  SendGoods(reply);
  EXPECT_THAT(Popups(), ElementsAre("WithdrawalMain"));
  Quit();

  StartPlaying();
  ErrorMgr::OpenPanel_Warn_1031();
  SendGoods(reply);
  EXPECT_THAT(Popups(), ElementsAre("HumanMachineFailed"));
  Quit();

  StartPlaying();
  SendGoods(reply);
  // The loading popup, the open catalogue and the failed verification each held the tip back
  // without marking it as given; otherwise it could not appear here.
  EXPECT_THAT(TextsOf("WithdrawTipPopUpView"), Contains("R$2"));
  game().Tap("WithdrawTipPopUpView/m_OkButton");
  EXPECT_THAT(Popups(), ElementsAre("WithdrawalMain"));
  Quit();

  StartPlaying();
  // The mark that R$2 was tipped outlives Quit(), so a new start does not repeat the tip.
  SendGoods(reply);
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(GoodsReplyTest, AGoodsNameTouchesNoneOfTheGamesOwnValues) {
  constexpr char kSavedBoardKey[] = "AllFruitsStatus";
  // The goods bears the name of the key under which the board is saved. If the tip's mark were
  // stored under the bare name, it would overwrite the board.
  const std::string reply = Reply("{}", {{Item(R"({"name":"AllFruitsStatus","enable":1})")}});
  StartPlaying();
  DropAt(game(), 0);
  game().Step(3);
  const std::string board = Prefs::GetString(kSavedBoardKey);
  ASSERT_THAT(board, HasSubstr("fruitType"));
  SendGoods(reply);
  EXPECT_THAT(Popups(), ElementsAre("WithdrawTipPopUpView"));
  EXPECT_EQ(Prefs::GetString(kSavedBoardKey), board);
  Quit();

  StartPlaying();
  // The one dropped fruit is restored and the tip still does not return, so both records survive
  // side by side.
  EXPECT_THAT(ReadBoardState().fruits, SizeIs(1));
  SendGoods(reply);
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(GoodsReplyTest, ASubmitsReplyOpensItsResultAndAsksForTheBalance) {
  constexpr char kReduced[] = R"({"auto_review_reduce":{"status":1,"reduce_coin":70}})";
  // A deduction popup needs status 1 in the reply together with the switch at "1". The unfinished
  // "[" opens nothing and asks for no balance, yet subscribers still receive its text unchanged.
  const struct {
    const char* reply;
    const char* noticeSwitch;
    std::vector<std::string> popups;
  } cases[] = {
      {"{}", "1", {"WithdrawalSuccess"}},
      {kReduced, "1", {"WithdrawalSuccess", "WithdrawalReduceCoin"}},
      {kReduced, "0", {"WithdrawalSuccess"}},
      {"[", "1", {}},
  };
  for (const auto& [reply, noticeSwitch, popups] : cases) {
    SCOPED_TRACE(reply);
    game().Answer("getCloudParam:withdrawal_afs_reduce", noticeSwitch);
    StartPlaying();
    std::string heard;
    // The subscriber writes through a reference to a variable of this round, so nothing may call
    // it after the round ends; Quit() comes before that.
    ServerWithdrawMgr::onFinish_SubmitResult().Subscribe(
        AppOwner(), [&heard](const std::string& json) { heard = json; });
    game().Send("withDraw_Finish", reply);
    EXPECT_EQ(Popups(), popups);
    EXPECT_THAT(CallsTo("queryUserInfo"), SizeIs(popups.empty() ? 0 : 1));
    EXPECT_EQ(heard, reply);
    Quit();
  }
}

TEST_F(GoodsReplyTest, OddValuesWhereNothingReadsThemFailNoReply) {
  const struct {
    const char* message;
    const char* reply;
    const char* popup;
  } cases[] = {
      {"queryGoodsNew_Finish",
       R"({"category":{},"cash":[1],"symbol":1.5,"pigCoin":"many","query_duration":0.5,
           "factories":{"icon":{},"list":[{"name":"A","icon":[],"full_name":1.5,
             "draw_account":{},"extra":{},"min_draw_coin":"none","lt_coin_remark":[],
             "target_org":{},"extra_line":[{"title":"Account","list":[{"field":"a","type":[1]}]}],
             "goods":[{"id":1,"name":"R$1","coin":100,"category":"draw_cash","currency":{}}]}]}})",
       "WithdrawalMain"},
      {"withDraw_Finish", R"({"order_id":{},"status":1.5,"isPig":[],"status_msg":"Paid"})",
       "WithdrawalSuccess"},
  };
  for (const auto& [message, reply, popup] : cases) {
    SCOPED_TRACE(message);
    StartPlaying();
    ServerWithdrawMgr::isCoinOrWithdrawQueryGoods() = true;
    game().Send(message, reply);
    EXPECT_THAT(Popups(), ElementsAre(popup));
    EXPECT_THAT(CallsTo("toast"), IsEmpty());
    Quit();
  }
}

TEST_F(GoodsReplyTest, ACollectedRebateLeadsBackToTheCatalogue) {
  game().Answer("getCloudParam:w_r_v_pop", "0");
  StartPlaying();
  game().Send("withDraw_Finish", R"({"return_coin":500})");
  // Cleared so that its value here cannot account for the catalogue opening at the end; that has
  // to come from the rebate.
  ServerWithdrawMgr::isCoinOrWithdrawQueryGoods() = false;
  game().Tap("WithdrawalSuccess/m_CliamButton");
  game().Step(2);
  game().Tap("VideoPopUP/btnOK");
  EXPECT_THAT(CallsTo("queryGoodsNew"), Contains(R"(["queryGoods_WithDrawRebatesSuccess"])"));

  game().Send("coinReward_Finish", WithdrawRebateMgr::EditorJson());
  EXPECT_THAT(Popups(), ElementsAre("PremPopUPSuccess"));
  SendGoods("{}");
  EXPECT_THAT(Popups(), Contains("WithdrawalMain"));
}

TEST_F(GoodsReplyTest, ARebateForAVideoRefreshesTheGoodsOnceItIsGranted) {
  StartPlaying();
  ServerWithdrawMgr::withDrawRebatesGoodId() = 11;
  game().Send("coinReward_Finish",
              R"({"reward_type":"rwd_coin","sceneParams":"coinReward_withdraw_return_coin"})");
  EXPECT_THAT(CallsTo("queryGoodsNew"), ElementsAre(R"(["queryGoods_WithDrawRebatesSuccess"])"));
  EXPECT_EQ(ServerWithdrawMgr::withDrawRebatesGoodId(), 0);
}

TEST_F(GoodsReplyTest, TheSamplesAnswerInPlaceOfTheHost) {
  game();
  ServerMgr::IsUseAnd() = false;
  ServerMgr::IsUseTest() = true;
  StartPlaying();
  game().Tap("GetMoneyButtonContrl/btn");
  game().Step(0.5);
  EXPECT_THAT(TextsOf("channels"), ElementsAre("OVO", "DANA"));
  EXPECT_EQ(TextOf("CoinItem_0/valueCountDown"), "00:00:15");
  EXPECT_THAT(ServerWithdrawMgr::Ins()->amzoneGoods, SizeIs(4));
  EXPECT_THAT(OverflowingTexts(), IsEmpty());

  game().Tap("m_historyButton");
  EXPECT_THAT(TextsOf("WithdrawalHistory"), Contains("Failed, refunded"));
  ServerWithdrawMgr::Post_SubmitWithdrawal(431, "", "", "OVO", "", "withdraw", "scene");
  EXPECT_THAT(Popups(), Contains("WithdrawalSuccess"));
  ServerWithdrawMgr::Post_LaunchReviewFlow();
  // The samples answered above, so none of these requests may have reached the host, including the
  // review flow that was just posted.
  for (const char* method :
       {"queryGoodsNew", "queryWithdrawList", "withDraw", "launchReviewFlow"}) {
    EXPECT_THAT(CallsTo(method), IsEmpty());
  }
}

}  // namespace
}  // namespace kalvora
