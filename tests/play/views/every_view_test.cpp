// A tour of every view, in every language, on the shortest and the tallest screen. Set
// KALVORA_SHOTS to a folder to look at what it passes.
#include <cstdlib>

#include "board/combo/combo_manager.hpp"
#include "cashout/exchange/ex_change_star.hpp"
#include "cashout/exchange/ex_change_tag.hpp"
#include "cashout/exchange/exchange_data.hpp"
#include "cashout/exchange/server_exchange_mgr.hpp"
#include "cashout/server/withdrawal_data.hpp"
#include "core/dev_config.hpp"
#include "engine/app/screen.hpp"
#include "engine/bridge/bridge.hpp"
#include "engine/localization/localization.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/time.hpp"
#include "play/views/proofreader.hpp"
#include "rewards/server/wait_server_reback.hpp"
#include "rewards/slots/luck_time_result.hpp"
#include "rewards/slots/slot_guide_pop_up.hpp"
#include "rewards/timed_box/compound_timer_box_mgr.hpp"
#include "sdk/views/follow_us_view.hpp"
#include "sdk/views/inter_tip_popup_view.hpp"
#include "sdk/views/popup_view.hpp"
#include "sdk/views/review_view.hpp"
#include "support/offer_test.hpp"
#include "ui/loading/pop_ad_loading_view.hpp"
#include "ui/popups/pop_manager.hpp"
#include "ui/toasts/toast_mgr.hpp"

namespace kalvora {
namespace {

using namespace PopUpUI;
using Localization::Translate;
using testing::IsEmpty;
using Step = std::function<void()>;

// Waited after a view appears and before it is proofread, so that its opening motion does not
// count as a flaw.
constexpr double kPopInSeconds = 0.6;
constexpr double kReplySeconds = 0.4;  // Enough for the sandbox to answer.

// A gift that pays for several cash-outs, and tasks that soon come due.
constexpr char kSettings[] = R"({
  "cloud": {"ad_new_flag_coin": "450000"}, "rewards": {"newcomerCoins": 450000},
  "bubbleTask": {"waitSeconds": 5}, "boxTask": {"waitSeconds": 4000}})";

// The longest numbers that a currency with many zeros brings.
constexpr char kHugeReward[] = R"({"has_next": 1, "amount": 123456789, "symbol": "Rp",
                                   "reward_cash": "9876543.5", "bonus": "1"})";
// Four goods in different states: the first enabled with all its conditions, the second with a
// daily and a lifetime limit, the third disabled, the last with no mark for either. The first two
// carry the long numbers that strain the layout.
constexpr char kHugeGoods[] = R"({
  "coin": 99999999, "durian": 300, "active_days": 30, "coin2currency": "Rp10.000.000",
  "factories": {"list": [{"name": "PIX", "goods": [
    {"id": 1, "name": "Rp1.000.000", "category": "draw_cash", "coin": 90000000, "enable": 1,
     "category_num": 1, "durian": 300, "level": 9, "active_days": 30},
    {"id": 2, "name": "Rp2.000.000", "category": "draw_cash", "coin": 180000000, "category_num": 2,
     "draw_day_max": 20, "draw_life_max": 99, "active_days": 300},
    {"id": 3, "name": "Rp500", "category": "draw_cash", "coin": 100, "disable": 1, "active_days": 30},
    {"id": 4, "name": "Rp500", "category": "draw_cash", "coin": 100, "category_num": 1,
     "active_days": 30}]}]}})";

// One stop of the tour. open brings the view up from wherever the stop before left the game, and
// close is expected to make that same node go away.
struct View {
  std::string root;     // Its node; a popup's has the name of its class.
  std::string variant;  // Tells apart the states of one view.
  Step open;
  Step close;  // None where the next stop goes on from this one.
};

// Holds the tour as data. Each leg returns its stops with steps that run only later, so the whole
// list can be built without touching the game. The stops are not independent: many have no close
// and hand their open view on to the next, so moving or removing one changes where the following
// ones begin.
class EveryView : public OfferTest {
 protected:
  std::vector<View> Tour() {
    std::vector<View> tour;
    // The legs share one running game, so their order counts. FirstLaunch has to start it, and
    // Exchange blocks the ads, which Praise right after it relies on.
    for (const auto& leg : {FirstLaunch(), CashOut(), Rewards(), Slots(), Exchange(), Praise(),
                            Dialogs(), Sandbox(), Developer()}) {
      tour.insert(tour.end(), leg.begin(), leg.end());
    }
    return tour;
  }

 private:
  // An empty init reply stops the launch short and leads to the button for loading again. The
  // toggle is tapped twice, once to show the start screen with it changed and once to set it back
  // before the start button.
  std::vector<View> FirstLaunch() {
    return {
        {"LoadingPopUp",
         "reload",
         [this] {
           Launch();
           game().Send("init_Finish", "");
         },
         {}},
        {"LoadingPopUp", "start", All({Tap("m_reloadBtn"), Tap("m_toggle")}), {}},
        {"LoadingPopUp", "", All({Tap("m_toggle"), Tap("m_startBtn")}), Wait()},
        {"UI", "guide", Wait(2), {}},
        {"VideoPopUP", "newcomer", All({[this] { DropAt(game(), 0); }, Await(kOk)}), Tap(kOk)},
        {"PremPopUPSuccess", "", Wait(), Wait()},
    };
  }

  // Follows one cash-out from the list of goods to its success, then comes back for the second
  // channel. The gift of 450000 coins from the settings pays for this. From the reply with
  // kHugeGoods on, the list shows the goods made up above and no longer those of the sandbox.
  std::vector<View> CashOut() {
    const Step catalogue = Tap("GetMoneyButtonContrl/btn");
    const Step history = Tap("m_historyButton");
    const Step firstGoods = Tap("CoinItemButton/m_Button");
    const Step goOn = Tap("WithdrawalTag/m_CliamButton");
    // The two fields share one name and are told apart by their number. The step is used for both
    // channels.
    const Step fillIn = [this] {
      for (const char* input : {"WithdrawalPhone/InputField#0", "WithdrawalPhone/InputField#1"}) {
        game().Tap(input);
        game().Type("0812 345 678");
      }
    };
    const Step submit = Tap("WithdrawalPhone/m_CliamButton");
    return {
        {"WithdrawTipPopUpView", "", Wait(), Tap("WithdrawTipPopUpView/m_OkButton")},
        {"WithdrawalMain", "", Wait(0.5), {}},
        {"WithdrawalHistory", "empty", history, Close("WithdrawalHistory")},
        {"WithdrawalTag", "", firstGoods, goOn},
        {"WithdrawalPhone", "", Wait(), All({fillIn, submit})},
        {"WithdrawalSuccess", "", Wait(), Tap("WithdrawalSuccess/m_CliamButton")},
        {"StarReviewPopup", "", Tap("star4"), Close("StarReviewPopup")},
        {"VideoPopUP", "rebate", Await(kNoThanks), Tap(kNoThanks)},
        {"WithdrawalMain", "pix", All({Dismiss(), catalogue, Tap("channels/togSecond")}), {}},
        {"WithdrawalPhone", "choice", All({firstGoods, goOn, fillIn, Tap("dpd_Test")}), {}},
        {"WithdrawalPIX", "add", All({Tap("Dropdown List/Toggle#1"), submit}), Tap("m_AddButton")},
        {"WithdrawalHistory", "", All({Dismiss(), catalogue, history}), Close("WithdrawalHistory")},
        {"LuckTimeResult", "too-dear", Tap("CoinItem_3/m_Button"),
         Tap("LuckTimeResult/m_CliamButton")},
        {"WithdrawalMain", "huge", All({Send("queryGoodsNew_Finish", kHugeGoods), Wait(0.5)}), {}},
        {"WithdrawalTag", "huge", firstGoods,
         All({Close("WithdrawalTag"), Close("WithdrawalMain")})},
        {"AmazonWithdrawalPanel", "", Tap("HomeAmzoneButtonControl/btn"),
         Close("AmazonWithdrawalPanel")},
        {"WithdrawalamazonPhone", "",
         Show(PopType::WithdrawalamazonPhone, {WithDrawalGoodsData{.name = "R$15"}}),
         Close("WithdrawalamazonPhone")},
        {"WithdrawalReduceCoin", "", Show(PopType::WitdthdrawalReduceCoin, {10000}),
         Close("WithdrawalReduceCoin")},
    };
  }

  // The two refusals stand in this order, 1031 before 1030, because the limit outranks a warning
  // and would hide it. The cash style and the lack of videos are switched on for a few stops and
  // off again, as the later legs go on in the same game.
  std::vector<View> Rewards() {
    const Step gift = [this] { Offer(RewardItem_SupplementCombo(false)); };
    const Step hugeDouble = [this] { Reply(kHugeReward); };
    const Step decline = [this] { Decline(); };
    const auto cashStyle = [this](const char* on) -> Step {
      // Keeps the bare pointer, which holds because the callers pass string literals. The answer
      // changes when the step runs, not when it is made.
      return [this, on] { game().Answer("getCloudParam:use_new_ui", on); };
    };
    const auto videos = [this](const char* ready) -> Step {
      return [this, ready] { game().Answer("isReady", ready); };
    };
    return {
        {"UI",
         "playing",
         [this] {
           // The six kinds all differ, so no pair can merge. The column comes from the remainder
           // by 3, and a higher kind is placed lower: 3 goes to (-1, 1.9) and 8 to (1, -0.6).
           for (const int kind : {3, 6, 1, 8, 4, 2})
             Board().PlaceFruit(static_cast<FruitSeriesType>(kind),
                                {kind % 3 - 1.0f, 3.4f - kind * 0.5f});
           game().Step(2);
           game().Tap("WithdrawBubbleHint");
         },
         {}},
        {"Entrance_FlyBubble", "", Wait(), {}},
        {"Entrance_WatchAd", "", Wait(), {}},
        {"VideoPopUP", "combo", All({Dismiss(), gift, Await(kNoThanks)}), {}},
        {"VideoPopUP", "huge", All({hugeDouble, Await(kNoThanks)}), decline},
        {"PremPopUPSuccess", "huge", Wait(), Dismiss()},
        {"VideoPopUP", "fruit",
         [this] {
           RewardItem_UnlockFruit offer;
           offer.fruitType = FruitSeriesType::Seven_7;
           Offer(offer);
         },
         decline},
        {"VideoPopUP",
         "no-video",
         All({Dismiss(), cashStyle("1"), videos("false"), gift, Tap(kOk)}),
         {}},
        {"VideoPopUP", "huge-cash", All({videos("true"), hugeDouble, Await(kNoThanks)}), decline},
        {"PremPopUPSuccess", "huge-cash", Wait(), All({Dismiss(), cashStyle("0")})},
        {"WaitServerReback", "", [] { WaitServerReback::Open(EuWaitInterfaceType::coinReward, 2); },
         Wait()},
        {"GameOverPopUp",
         "offer",
         [this] {
           Hub().score.SetValue(123456);
           Lose();
         },
         {}},
        {"GameOverPopUp", "", Await("LocalScoreText"), Tap("m_RestartGameButton")},
        {"HumanMachineFailed", "", All({Wait(1), Refuse(1031)}), Close("HumanMachineFailed")},
        {"HumanMachineFailed_Tomorrow", "", Refuse(1030), Close("HumanMachineFailed_Tomorrow")},
    };
  }

  std::vector<View> Slots() {
    // Shows a prize without a spin. Both the amount and the name are long, so the text is strained
    // whichever of them the reward displays.
    const auto result = [](const char* prize) -> Step {
      return [=] {
        LuckTimeResult::ShowPrizeOf({.reward = prize, .amount = 1'000'000, .name = "Rp50.000"});
      };
    };
    const Step claim = Tap("LuckTimeResult/m_CliamButton");
    return {
        {"PushResult", "", Show(PopType::PushResult), Close("PushResult")},
        {"SlotRewardPopUP", "", All({Show(PopType::SlotRewardPopUP), Wait(2.5)}), Wait()},
        {"LuckTimeResult", "", Wait(), claim},
        {"LuckTimePopUP", "",
         All({Dismiss(), [] { PopManager::Ins().ShowLuckTimePopUP(PushSlotType::slots); }}),
         Wait()},
        {"LuckTimeResult", "huge", All({Dismiss(), result("rwd_coin")}), claim},
        {"LuckTimeResult", "cash", All({Dismiss(), result("rwd_withdraw")}), claim},
        {"LuckTimeResult", "error",
         All({Dismiss(), [] { PopManager::Ins().ShowLuckTimeResult(false, 0, 0, {}, ""); }}),
         claim},
        {"SlotAdPopUp", "", Show(PopType::SlotAdPopUp, {Action{}, Action{}}),
         Tap("SlotAdPopUp/btnClose")},
        {"SlotGuidePopUp", "",
         All({[] { SlotGuidePopUp::showSlotAd() = true; }, Show(PopType::SlotGuidePopUp)}),
         Tap("m_SlotButton")},
    };
  }

  std::vector<View> Exchange() {
    // With all that ships switched off.
    const Step switchOn = [this] {
      ExchangeData::Instance().exchangeSwitch.SetValue(true);
      ExchangeData::Instance().needMaxStar.SetValue(5);
      ExchangeData::Instance().StartStarCountDownTime();
      CompoundTimerBoxMgr::isUse() = true;
      // Loaded after the switches are set, so that the new scene starts with them on.
      Scene::Load(Scene::ActiveName());
      game().Step(1);
      DropAt(game(), 0);
      // 80400 s are 22 h 20 min, which keeps the ads blocked for the rest of the tour and gives
      // the panel a long time to show.
      game().Send("queryUserInfo_Finish",
                  UserInfo(fmt::format(R"({{"level":8,"coin":99999999,"block_ad_stamp":{}}})",
                                       Time::UnixSeconds() + 80400)));
    };
    // Puts the answers straight into the manager, so the popups have something to show without a
    // request. Runs again before each popup.
    const Step stock = [] {
      ServerExchangeMgr& server = *ServerExchangeMgr::Ins();
      server.dataGoods = {{{.goods_name = "Phone", .progress0000 = "0.42"},
                           {.goods_name = "Watch", .progress0000 = "0.1"}}};
      server.dataPopup = {.goods_cate = "Watch", .amount = "+2", .after_progress = "0.5"};
      server.dataTagGoods = {
          .durian = 3, .active_day = 1, .need_durian = 3, .need_active_day = 2, .amount = "7"};
      ExChangeTag::path() = "Exchange/icon/Watch";
    };
    const auto popup = [&](
                           PopType type, Step fill = [] {}) -> View {
      // The enumerator's name serves as the node's name, so only popups for which the two agree
      // can use this helper. fill runs last, since it reaches the popup through instance() and so
      // needs Show to have made it.
      const std::string name(NameOf(type));
      return {name, "", All({stock, Show(type, {Action{}, Action{}, Action{}}), fill}),
              Tap(name + "/btnClose")};
    };
    return {
        {"UI", "everything", switchOn, {}},
        {"UI", "ads-blocked", Await("BlockAdTimePanel/textValue"), {}},
        popup(PopType::ExChangeMain),
        popup(PopType::ExChangeRule),
        popup(PopType::ExChangeStar, [] { ExChangeStar::instance()->SetData(); }),
        popup(PopType::ExChangeTag, [] { ExChangeTag::instance()->SetData(); }),
        popup(PopType::ExChangeVideo),
        popup(PopType::ExChangevideoResult),
    };
  }

  // While the server blocks ads, no combo gift comes to cover the word.
  std::vector<View> Praise() {
    std::vector<View> words;
    // The word goes by itself, so close is an empty wait and the test waits until it is gone.
    for (const int combo : {2, 3, 4, 5, 6}) {
      words.push_back({"flowerWordImage", std::to_string(combo),
                       [combo] { ComboManager::Ins()->ShowFlowerWord(combo); }, Wait()});
    }
    return words;
  }

  std::vector<View> Dialogs() {
    const auto message = [](bool singleButton) -> Step {
      // The second argument is the opposite of the last, so one flag gives either the single
      // button or the choice.
      return [=] { PopupView::Show({}, !singleButton, Translate("AD/BREAK"), singleButton); };
    };
    return {
        {"SettingPopUPView", "", Tap("settingBtn"), Tap("m_CloseGameButton")},
        {"ExitSure", "", Show(PopType::ExitSure), Tap("stayButton")},
        {"PopLoadingView", "", Show(PopType::PopLoadingView),
         [] { PopManager::Ins().HidePopLoadingView(); }},
        {"PopADLoadingView", "", &PopADLoadingView::Show, &PopADLoadingView::Hide},
        {"PopupView", "", message(true), Tap("yesBtn01")},
        {"PopupView", "choice", message(false), Tap("cancelBtn02")},
        {"InterTipPopupView", "", [] { InterTipPopupView::Show({}); }, Wait()},
        {"FollowUsView", "", &FollowUsView::Show, Tap("FollowUsView/okButton")},
        {"ReviewView", "", [] { ReviewView::Show({}); }, Tap("ReviewView/cancelButton")},
        {"Toast", "", [] { ToastMgr::Ins()->SetOpen(Translate("AD/BREAK"), 1); }, Wait()},
    };
  }

  std::vector<View> Sandbox() {
    // Calls the host directly, which opens the sandbox's own view with no offer in front of it.
    const auto call = [](const char* method) -> Step {
      return [method] { JavaObject("Host").Call(method); };
    };
    return {
        {"SandboxVideo", "", call("showReward"), Tap("btnSkip")},
        {"SandboxInterstitial", "", call("showInterstitial"), Wait()},
        {"SandboxVerify", "", call("showVerify"), Tap("btnPass")},
        {"SandboxToast", "", call("showTools"), Wait()},
    };
  }

  std::vector<View> Developer() {
    return {
        {"DevPanel_Verify", "", Show(PopType::DevPanel_Verify), Tap("btnSuccess")},
        {"DevPanel_AdLoading", "", Show(PopType::DevPanel_AdLoading), Tap("btnLoadFail")},
        {"DevPanel_AdShow", "", Show(PopType::DevPanel_AdShow), Tap("bntClose")},
        {"DevPanel_AdNative", "", Show(PopType::DevPanel_AdNative), Dismiss()},
        {"sheet", "developer",
         All({[] { DevConfig::Ins().isUseDevPanel = true; }, Send("enterDebugMode", "1")}),
         Tap("togFold")},
    };
  }

  // The steps.

  static Step All(std::vector<Step> steps) {
    // Copies the steps, so the result can be kept and run again. They run in order, and one that
    // throws ends the rest.
    return [steps] {
      for (const Step& step : steps) step();
    };
  }

  Step Wait(double seconds = 0) {
    // As a close step it means that the view leaves by itself or by what open has set going; the
    // test then waits for it.
    return [this, seconds] { game().Step(seconds); };
  }

  Step Await(std::string path) {
    return [this, path] { SecondsUntil([&] { return IsShown(path); }); };
  }

  Step Tap(std::string path) {
    // Waiting first lets a stop name a button that has yet to appear. The 0.4 s afterwards let a
    // reply arrive before the next step looks.
    return All({Await(path), [this, path] { game().Tap(path); }, Wait(kReplySeconds)});
  }

  Step Close(const std::string& popup) { return Tap(popup + "/m_CloseButton"); }

  static Step Show(PopType type, PopArguments arguments = {}) {
    return [=] { PopManager::Ins().Show(type, arguments); };
  }

  Step Send(std::string message, std::string payload) {
    return [=, this] { game().Send(message, payload); };
  }

  Step Refuse(int code) {
    return Send("coinReward_Finish",
                fmt::format(R"({{"exception_data":{{"message":"no","code":{}}}}})", code));
  }

  // Closes whatever the stops so far have led to.
  Step Dismiss() {
    return [this] {
      // The condition does the work itself. Each round steps 0.4 s, in which a closed popup can
      // bring up the next, and then closes the last one in the list. It ends when a round finds
      // none.
      SecondsUntil([this] {
        game().Step(kReplySeconds);
        if (Popups().empty()) return true;
        // OnClose is called and no button tapped, because the popups' ways out have different
        // names.
        RequireVisible(Popups().back()).Get<PopUp>()->OnClose();
        return false;
      });
    };
  }
};

TEST_F(EveryView, TheTourMissesNoKindOfPopup) {
  std::vector<std::string> roots;
  for (const View& view : Tour()) roots.push_back(view.root);
  for (const std::string_view kind : EnumNames(PopType{})) {
    if (kind == NameOf(PopType::None)) continue;
    // This enumerator is spelled unlike the node it opens; for the others both names must be the
    // same.
    const bool misspelt = kind == NameOf(PopType::WitdthdrawalReduceCoin);
    EXPECT_THAT(roots, testing::Contains(misspelt ? "WithdrawalReduceCoin" : kind));
  }
}

class EveryViewIn : public EveryView, public testing::WithParamInterface<const char*> {
 protected:
  // The shortest height comes last and stays set, so the view is closed and the next one opened at
  // that size.
  void Proofread(const View& view) {
    for (const float height : {Screen::kMaxHeight, Screen::kMinHeight}) {
      Screen::SetPixelSize({Screen::kWidth, height});
      game().StepFrames(2);  // One to lay out, and one for what code places by the layout.
      EXPECT_THAT(FlawsOf(RequireVisible(view.root)), IsEmpty()) << "at a height of " << height;
      Draw(view, height);
    }
  }

  // Drawing is slow, so unless pictures are wanted each view gets one thumbnail in all.
  void Draw(const View& view, float height) {
    const char* shots = std::getenv("KALVORA_SHOTS");
    if (!shots && (options.language != "en" || height != Screen::kMinHeight)) return;
    const Vec2 window = Screen::PixelSize();
    // A window 1080 wide is drawn at 540 for pictures and at 135 for a thumbnail. The old size has
    // to come back afterwards, as the next steps go on in this window.
    Screen::SetPixelSize(window / (shots ? 2 : 8));
    if (shots) {
      std::filesystem::create_directories(shots);
      // The two-digit stop keeps the files of one language and height in the order of the tour.
      game().Shot(fmt::format("{}/{}-{}-{:02}-{}-{}.png", shots, options.language, height, stop,
                              view.root, view.variant));
    } else {
      game().screenshot().Take();
    }
    Screen::SetPixelSize(window);
  }

  int stop = 0;
};

// The whole tour is one test for each language, since the stops build on each other. A fatal
// failure at one stop therefore ends the tour.
TEST_P(EveryViewIn, OpensReadsWellAndCloses) {
  options.language = GetParam();
  UseSandbox(kSettings);
  for (const View& view : Tour()) {
    SCOPED_TRACE(view.root + " " + view.variant);
    ++stop;
    ASSERT_NO_THROW(view.open()) << testing::PrintToString(Popups());
    // A view may need a reply or a video first, hence the limit of 20 s. The check after the
    // pop-in makes sure that it has not vanished again.
    SecondsUntil([&] { return IsShown(view.root); }, 20);
    game().Step(kPopInSeconds);
    ASSERT_TRUE(IsShown(view.root)) << testing::PrintToString(Popups());
    Proofread(view);
    if (!view.close) continue;
    // Held as a node and not looked up by name again: a closed view may be destroyed or only
    // hidden, and the next one may have the same name.
    const Ref<Node> opened = FindVisible(view.root);
    ASSERT_NO_THROW(view.close()) << testing::PrintToString(Popups());
    SecondsUntil([&] { return !opened || !opened->IsActiveInHierarchy(); });
  }
  // Looked at once at the end, so it covers the terms of all the stops.
  EXPECT_FALSE(Logged("There is no term"));
}

// Each language becomes a test of its own, named by its code.
INSTANTIATE_TEST_SUITE_P(Languages, EveryViewIn,
                         testing::Values("en", "id", "pt", "ru", "th", "vi", "ms"),
                         [](const auto& language) { return language.param; });

}  // namespace
}  // namespace kalvora
