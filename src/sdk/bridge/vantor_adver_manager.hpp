// The receiver of the host's messages. Each message has one text, its payload, which is either
// raised as a class-wide event or handed to the reply handler of the request's owner:
//
//   VantorAdverManager::OnAppStartFinish().Subscribe(this, &LoadingPopUp::OnAppStart);
//   VantorAdverManager::Route("coinReward_Finish", &ServerCoinRewardMgr::OnReceive);
//
// Whether a payload is good is for its owner to say. The receiver's node makes itself when an
// event is first asked for, and survives scene loads.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/event.hpp"
#include "engine/bridge/bridge.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class VantorAdverManager final : public Component, public MessageReceiver {
 public:
  using PayloadEvent = Event<const std::string&>;
  using PayloadAction = Callback<const std::string&>;
  using ReplyHandler = std::function<void(const std::string&)>;

  // A message by its name. Calling it gives the event that the message raises.
  struct Message {
    std::string_view name;
    PayloadEvent& operator()() const;
  };

  // Makes `handler` the owner of a server reply. The route of "queryGoods_Finish" also takes
  // "queryGoodsNew_Finish".
  static void Route(std::string_view reply, ReplyHandler handler);

  // Hears "OnRewardAdLoaded". It is a single slot: whoever sets it last owns it.
  static PayloadAction& OnRewardAdLoadedAction();

  // The app's events.
  // clang-format off
  static constexpr Message
    OnEnterDebug{"enterDebugMode"},
    OnAppStartFinish{"init_Finish"},
    onIconDataAction{"debrisReward_Finish"},
    debrisRewardInfo_FinishAction{"debrisRewardInfo_Finish"},
    debrisPrizes_FinishAction{"debrisPrizes_Finish"},
    debrisBalanceInfo_FinishAction{"debrisBalanceInfo_Finish"},
    OnQueryPiggyBankGoodsFinish{"piggyBankGoods_Finish"},
    OnOnlineEarningSwitchChangedAction{"OnlineEarningSwitchChanged"},
    Event_OnAdShowReportEnd{"OnAdShowReportEnd"},
    Event_OnAdClickReportEnd{"OnAdClickReportEnd"},
    EventOnBlockAd{"AdSwitchChanged"},
    ReleaseSwitchChangedAction{"ReleaseSwitchChanged"},
    OnPushFinishAction{"push_Finish"},
    onReceiveSettingData{"ReceiveSettingData"},
    onReceiveExtraData{"ReceiveExtraData"};

  // The ad listeners' events that the game acts on. Any other is reached by its message's name:
  // Message{"setBannerListener_onClick"}().
  static constexpr Message
    onSetBannerListener_onAdLoaded{"setBannerListener_onAdLoaded"},
    onSetBannerListener_onAdFailedToLoad{"setBannerListener_onAdFailedToLoad"},
    onSetInterstitialListener_onAdLoaded{"setInterstitialListener_onAdLoaded"},
    onSetInterstitialListener_onAdFailedToLoad{"setInterstitialListener_onAdFailedToLoad"},
    onSetInterstitialListener_onAdOpened{"setInterstitialListener_onAdOpened"},
    onSetInterstitialListener_onAdClosed{"setInterstitialListener_onAdClosed"},
    onSetInterstitialListener_onShowFailed{"setInterstitialListener_onShowFailed"},
    onSetNativeListener_onAdLoaded{"setNativeListener_onAdLoaded"},
    onSetNativeListener_onAdFailedToLoad{"setNativeListener_onAdFailedToLoad"},
    onSetNativeListener_onShowSuccess{"setNativeListener_onShowSuccess"},
    onSetRewardListener_onRewarded{"setRewardListener_onRewarded"},
    onSetRewardListener_onRewardedVideoAdLoaded{"setRewardListener_onRewardedVideoAdLoaded"},
    onSetRewardListener_onRewardedVideoAdFailedToLoad{
        "setRewardListener_onRewardedVideoAdFailedToLoad"},
    onSetRewardListener_onRewardedVideoAdOpened{"setRewardListener_onRewardedVideoAdOpened"},
    onSetRewardListener_onRewardedVideoStarted{"setRewardListener_onRewardedVideoStarted"},
    onSetRewardListener_onRewardedVideoAdClosed{"setRewardListener_onRewardedVideoAdClosed"};
  // clang-format on

  bool OnMessage(const std::string& name, const std::string& payload) override;
};

}  // namespace kalvora
