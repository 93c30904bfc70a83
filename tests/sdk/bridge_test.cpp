/*
 * Sends messages to the SDK's receiver by hand and checks where they end up: in subscribed events,
 * routed listeners, the log or calls back to the host. Listeners must be in place before the
 * message, since Receive delivers it within the frame it runs. The receiver tests start the SDK
 * first and throw away the calls of the start-up; the wrapper test goes the other way and checks
 * the argument types that reach the host.
 */
#include "engine/scene/scene.hpp"
#include "sdk/bridge/vantor_adver_manager.hpp"
#include "sdk/bridge/vantor_currentcy_ad_single.hpp"
#include "sdk/bridge_test_base.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class ReceiverTest : public BridgeTestBase {
 protected:
  ReceiverTest() {
    StartSdk();
    Calls();
  }

  // A listener that notes what it hears, behind a label.
  auto Note(const std::string& label) {
    // The label is copied but the fixture is captured by pointer, so a listener must not be called
    // after the fixture is gone.
    return [this, label](const std::string& payload) { heard.push_back(label + ":" + payload); };
  }

  Texts heard;
};

TEST_F(ReceiverTest, RaisesEachMessagesOwnEventWithThePayloadUntouched) {
  VantorAdverManager::OnAppStartFinish().Subscribe(AppOwner(), Note("start"));
  VantorAdverManager::EventOnBlockAd().Subscribe(AppOwner(), Note("block"));
  VantorAdverManager::Message{"setBannerListener_onClick"}().Subscribe(AppOwner(), Note("click"));

  Receive("init_Finish", "exception_data");
  Receive("AdSwitchChanged", "");
  // A known message without a listener passes silently; only one with no taker at all, like
  // taskInfo_Finish below, is logged.
  Receive("setNativeListener_onClick", "unheard");
  Receive("setBannerListener_onClick", "{}");
  Receive("ReceiveExtraData", "extra");
  EXPECT_THAT(heard, ElementsAre("start:exception_data", "block:", "click:{}"));
  EXPECT_EQ(VantorUtils::extraData(), "extra");
  EXPECT_FALSE(Logged("Nobody takes"));

  Receive("taskInfo_Finish", "{}");
  EXPECT_TRUE(Logged("Nobody takes VantorAdverManager.taskInfo_Finish"));
}

TEST_F(ReceiverTest, RoutesRepliesAndKeepsPayoutAccountsOutOfTheLog) {
  VantorAdverManager::Route("queryGoods_Finish", Note("goods"));
  VantorAdverManager::Route("withDraw_Finish", Note("paid"));
  VantorAdverManager::Route("withDrawList_Finish", Note("history"));

  // queryGoodsNew_Finish has no route of its own here and reaches the queryGoods_Finish listener,
  // hence two "goods" entries.
  for (const char* reply :
       {"queryGoods_Finish", "queryGoodsNew_Finish", "withDraw_Finish", "withDrawList_Finish"}) {
    Receive(reply, "ana@pix");
  }
  EXPECT_THAT(heard,
              ElementsAre("goods:ana@pix", "goods:ana@pix", "paid:ana@pix", "history:ana@pix"));
  EXPECT_FALSE(Logged("ana@pix"));
  // The log gives the length in place of the text: "ana@pix" has 7 bytes.
  EXPECT_TRUE(Logged("queryGoods_Finish: 7 bytes"));
}

TEST_F(ReceiverTest, TheLoadedSlotBelongsToWhoeverSetItLast) {
  // Nothing is kept for later: a message that finds the slot empty is lost.
  Receive("OnRewardAdLoaded", "unheard");
  VantorAdverManager::OnRewardAdLoadedAction() = {AppOwner(), Note("first")};
  VantorAdverManager::OnRewardAdLoadedAction() = {AppOwner(), Note("second")};
  Receive("OnRewardAdLoaded", "RV");
  EXPECT_THAT(heard, ElementsAre("second:RV"));
}

TEST_F(ReceiverTest, ReportsARewardOnlyForAJsonObject) {
  // "1" and "[]" are valid JSON but not objects, so they earn no reward either.
  for (const char* payload : {"", "1", "[]", "{"}) Receive("setRewardListener_onRewarded", payload);
  EXPECT_THAT(AllCalls(), IsEmpty());
  Receive("setRewardListener_onRewarded", "{}");
  EXPECT_THAT(AllCalls(), ElementsAre(StartsWith("recordEvent(App_Ads_Reward")));
}

TEST_F(ReceiverTest, TakesAVideosPriceFromANumberOrATextAndFromNothingElse) {
  const auto open = [&](const char* payload) {
    // Without clearing, a price logged for an earlier payload would satisfy the next check.
    log.clear();
    Receive("setRewardListener_onRewardedVideoAdOpened", payload);
  };
  open(R"({"price_int": 12.5, "currency": "BRL"})");
  EXPECT_TRUE(Logged("ad_value: 12.5"));
  open(R"({"price_int": "3"})");
  EXPECT_TRUE(Logged("ad_value: 3"));

  for (const char* payload : {"", "{", "[]", "{}", R"({"price_int": null})",
                              R"({"price_int": "free"})", R"({"price_int": "inf"})"}) {
    open(payload);
    EXPECT_FALSE(Logged("ad_value")) << payload;
  }
}

using BridgeWrapperTest = BridgeTestBase;

// Java chooses a method by the exact types of its arguments.
TEST_F(BridgeWrapperTest, SendsArgumentsInTheHostsTypesAndForms) {
  const VantorCurrentcyAdSingle sdk;
  sdk.showNative("NA", 1, 2, 3, 4);
  sdk.loadBanner(0, "BN", "0");
  sdk.dataReport("app_score", 2);

  const std::vector<HostCall> calls = host.TakeCalls();
  // Stops the test here if a call is absent, before the indexing below.
  ASSERT_EQ(calls.size(), 3u);
  using Args = std::vector<HostArgument>;
  // Variants are equal only if they hold the same type, so the whole numbers passed above must
  // have become floats.
  EXPECT_EQ(calls[0].args, (Args{"NA", 1.0f, 2.0f, 3.0f, 4.0f}));
  EXPECT_EQ(calls[1].args, (Args{0, "BN", "0"}));
  EXPECT_EQ(calls[2].args, (Args{"app_score", R"({"category":2})"}));
}

}  // namespace
}  // namespace kalvora
