// The server layer's base: the user info, failed replies, the earning switch and the waiting popup.
#include "core/crypto_prefs.hpp"
#include "core/data_user.hpp"
#include "core/game_data_manager.hpp"
#include "rewards/server/server_mgr.hpp"
#include "rewards/server/server_toast_mgr.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"
#include "rewards/server/wait_server_reback.hpp"
#include "support/play_test.hpp"
#include "ui/texts/locale_mgr.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ServerTest : public PlayTest {
 protected:
  static GameDataManager& Hub() { return GameDataManager::Instance(); }
  static bool IsEarning() { return Hub().OnlineEarningSwitch.value(); }

  void Reply(std::string_view changes) { game().Send("queryUserInfo_Finish", UserInfo(changes)); }
  void HostSaysEarning(const char* value) { game().Send("OnlineEarningSwitchChanged", value); }
};

TEST_F(ServerTest, AUserInfoIsAnnouncedAndThenSpreadIntoTheHub) {
  StartPlaying();
  ServerUserInoMgr::Post("test");
  EXPECT_THAT(CallsTo("queryUserInfo"), ElementsAre(R"(["test"])"));

  int coinsWhenAnnounced = -1;
  // The listener looks at the hub at the moment of the announcement and finds the old 0, so a
  // listener that wants the new values must read the record and not the hub.
  ServerUserInoMgr::EventOnRefresh().Subscribe(
      AppOwner(), [&] { coinsWhenAnnounced = Hub().coinNumber.value(); });
  Reply(R"({"coin":700, "durian":7, "cash":"1.25", "flag":8, "next_slots_score":1500,
            "goods":{"coin":500, "name":"R$5", "cash":"5", "symbol":"$"}})");
  EXPECT_EQ(coinsWhenAnnounced, 0);
  EXPECT_THAT(CallsTo("queryGoodsNew"), ElementsAre(R"(["queryGoods_isWithDraw"])"));
  EXPECT_EQ(Hub().coinNumber.value(), 700);
  // What is still missing is the need less the holding: 500 - 700 = -200 coins, and 5 - 1.25 =
  // 3.75 in cash.
  EXPECT_EQ(Hub().GetAnotherCoin.value(), -200);
  EXPECT_EQ(Hub().NextNeedCoin.value(), 500);
  EXPECT_EQ(Hub().GetAnotherPR.value(), 3.75f);
  EXPECT_EQ(Hub().RP.value(), "R$5");
  EXPECT_EQ(Hub().PRSymbol.value(), "$");
  EXPECT_EQ(TextOf("maxFruitNumberText"), "7");
  // flag is a set of bits: 8 stands for the received gift and 128, in the next reply, for the
  // review.
  EXPECT_TRUE(ServerUserInoMgr::Ins()->Flag_NewerGiftReceiveEd);
  EXPECT_FALSE(ServerUserInoMgr::Ins()->Flag_StarReviewED);

  // Coins may fall, but the slot target does not.
  Reply(R"({"coin":30, "flag":128, "next_slots_score":1200, "goods":null})");
  EXPECT_EQ(Hub().coinNumber.value(), 30);
  EXPECT_THAT(CallsTo("queryGoodsNew"), IsEmpty());
  EXPECT_EQ(Hub().slotProgressLastMax.value(), 1000);
  EXPECT_EQ(Hub().slotProgressMax.value(), 1500);
  EXPECT_EQ(Hub().RP.value(), "");
  EXPECT_TRUE(ServerUserInoMgr::Ins()->Flag_StarReviewED);

  Reply(R"({"coin":-2147483648})");
  // Taking the lowest int from a need of zero or more goes past the highest int, so the result
  // stops there instead of wrapping.
  EXPECT_EQ(Hub().GetAnotherCoin.value(), 2147483647);
}

TEST_F(ServerTest, TheCashOutGuideStaysDueUntilItHasBeenShown) {
  StartPlaying();
  Reply(R"({"draw_guide":1})");
  // The 0 does not take back a guide that is due; the saved mark does, once the next reply
  // arrives.
  Reply(R"({"draw_guide":0})");
  EXPECT_TRUE(Hub().firstAchievement.value());
  CryptoPrefs::SetInt("draw_guide", 1);
  Reply(R"({"draw_guide":1})");
  EXPECT_FALSE(Hub().firstAchievement.value());
}

TEST_F(ServerTest, AReplyThatIsNotItsRecordChangesNothingAndIsANetworkError) {
  StartPlaying();
  Reply(R"({"coin":40})");
  // Clears the calls made so far, so that the first case too finds only its own event and toast.
  MethodsCalled();
  const struct {
    const char* reply;
    // A refusal is reported in full: sceneParams as scene, code as result, message as extras and
    // query_duration as duration. Where this is null, the report is expected to carry just the
    // name of the reply.
    const char* reported;
  } cases[] = {
      {R"({"exception_data":{"code":5,"message":"x"},"query_duration":120,"sceneParams":"s"})",
       R"({\"scene\":\"s\",\"data\":\"queryUserInfo_Finish\",\"result\":5,\"extras\":\"x\",\"duration\":120})"},
      {"", nullptr},
      {"exception_data {", nullptr},
      {"<html>", nullptr},
      {"[1]", nullptr},
      {R"({"coin":{}})", nullptr},
  };
  for (const auto& [reply, reported] : cases) {
    SCOPED_TRACE(reply);
    game().Send("queryUserInfo_Finish", reply);
    EXPECT_THAT(
        CallsTo("recordEvent"),
        ElementsAre(HasSubstr(reported ? reported : R"({\"data\":\"queryUserInfo_Finish\"})")));
    EXPECT_THAT(CallsTo("toast"), ElementsAre(HasSubstr(LocaleMgr::notifyNetError())));
    // The hub and the stored record both keep 40, also after {"coin":{}}, which is valid JSON with
    // the wrong type inside.
    EXPECT_EQ(Hub().coinNumber.value(), 40);
    EXPECT_EQ(ServerUserInoMgr::UserInfo()->coin, 40);
  }
}

TEST_F(ServerTest, ARefusalToShowEarningOutlastsARestartUntilTheHostOverrulesIt) {
  StartPlaying();
  ASSERT_TRUE(IsEarning());
  HostSaysEarning("0");
  EXPECT_FALSE(IsEarning());
  Reply(R"({"durian":7})");
  EXPECT_EQ(TextOf("maxFruitNumberText"), "0") << "the board keeps its own count";
  Quit();

  Launch();
  EXPECT_FALSE(IsEarning());
  // After a saved refusal, 1 is not enough to bring earning back; 2 is, and that outlasts the next
  // restart too.
  HostSaysEarning("1");
  EXPECT_FALSE(IsEarning());
  HostSaysEarning("2");
  EXPECT_TRUE(IsEarning());
  Quit();

  Launch();
  EXPECT_TRUE(IsEarning());
}

TEST_F(ServerTest, TheOperatorCanMakeARefusalNotCount) {
  game().Answer("getCloudParam:u_l_earn", "0");
  Launch();
  // A word that is no digit is saved as a refusal as well, yet with u_l_earn at 0 a plain 1 undoes
  // it.
  HostSaysEarning("no");
  EXPECT_TRUE(DataUser::IsDontShowEarn());
  HostSaysEarning("1");
  EXPECT_TRUE(IsEarning());
  EXPECT_FALSE(DataUser::IsDontShowEarn());
}

TEST_F(ServerTest, TheDeveloperSwitchKeepsEarningOffWithoutSavingARefusal) {
  options.dev = {"forceCloseEarn=true"};
  Launch();
  for (const char* value : {"2", "0"}) {
    HostSaysEarning(value);
    EXPECT_FALSE(IsEarning());
    EXPECT_FALSE(DataUser::IsDontShowEarn());
  }
}

TEST_F(ServerTest, AReleaseBuildSilencesTheLog) {
  game().Answer("release", "true");
  StartAsNewPlayer();
  EXPECT_TRUE(Logged("LoadingPopUp"));
  EXPECT_FALSE(Logged("OnRefrah"));
}

TEST_F(ServerTest, OnSamplesTheGameStartsAnswersAndToastsWithoutTheHost) {
  // The game is asked for before the two switches are set, and Launch comes after them, so that
  // the start already runs on the samples.
  game();
  ServerMgr::IsUseTest() = true;
  ServerMgr::IsUseAnd() = false;
  Launch();
  game().Step(2.3);
  EXPECT_FALSE(IsShown("LoadingPopUp"));

  Hub().slotProgressMax.SetValue(3);
  ServerUserInoMgr::Post("test");
  EXPECT_EQ(Hub().coinNumber.value(), 20200);
  EXPECT_EQ(Hub().slotProgressMax.value(), 3) << "the sample's higher target is ignored";

  ServerToastMgr::Post("hello");
  EXPECT_EQ(TextOf("Toast"), "hello");
  // A user info and a toast were both asked for above. That neither name reached the host shows
  // that the game answered them itself.
  EXPECT_THAT(MethodsCalled(),
              testing::Each(testing::Not(testing::AnyOf("queryUserInfo", "toast"))));
}

TEST_F(ServerTest, TheWaitingPopupGoesWithItsOwnReplyOrItsFirstTimer) {
  StartPlaying();
  WaitServerReback::Open(EuWaitInterfaceType::coinReward, 10);
  EXPECT_EQ(TextOf("WaitServerReback"), LocaleMgr::waitCoinReward());
  // A reply of another kind leaves the popup alone.
  WaitServerReback::Close(EuWaitInterfaceType::slots);
  game().Step(5);
  EXPECT_THAT(Popups(), ElementsAre("WaitServerReback"));
  WaitServerReback::Close(EuWaitInterfaceType::coinReward);
  EXPECT_THAT(Popups(), IsEmpty());

  WaitServerReback::Open(EuWaitInterfaceType::coinReward, 10);
  game().Step(9.9);
  EXPECT_THAT(Popups(), ElementsAre("WaitServerReback"));
  // Opened again 9.9 s into the first 10, the popup still goes at 10, as the second call does not
  // start the time anew.
  WaitServerReback::Open(EuWaitInterfaceType::coinReward, 10);
  game().Step(0.2);
  EXPECT_THAT(Popups(), IsEmpty());
}

}  // namespace
}  // namespace kalvora
