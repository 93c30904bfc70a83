/*
 * Receives the host's messages and passes them to whoever has signed up. A switchboard in the
 * app's state holds the known names, filled in when it is made: events for listeners, server
 * replies with one handler each, and a separate action for a loaded reward ad. Listeners reach it
 * through Message or OnRewardAdLoadedAction, which also see to it that a receiver exists.
 * OnMessage looks a name up in that order, and it also reads two of the reward listener's payloads
 * itself.
 */
#include "sdk/bridge/vantor_adver_manager.hpp"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/base/app_state.hpp"
#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/scene/scene.hpp"
#include "sdk/analytics/finder_and_reyun_event.hpp"
#include "sdk/bridge/sdk_interface_call_back_const.hpp"
#include "sdk/ports.hpp"

namespace kalvora {
namespace {

namespace Reply = SDKInterfaceCallBackConst;
using Receiver = VantorAdverManager;

// clang-format off
constexpr Receiver::Message kAppEvents[] = {
    Receiver::OnEnterDebug, Receiver::OnAppStartFinish, Receiver::onIconDataAction,
    Receiver::debrisRewardInfo_FinishAction, Receiver::debrisPrizes_FinishAction,
    Receiver::debrisBalanceInfo_FinishAction, Receiver::OnQueryPiggyBankGoodsFinish,
    Receiver::OnOnlineEarningSwitchChangedAction, Receiver::Event_OnAdShowReportEnd,
    Receiver::Event_OnAdClickReportEnd, Receiver::EventOnBlockAd,
    Receiver::ReleaseSwitchChangedAction, Receiver::OnPushFinishAction,
    Receiver::onReceiveSettingData, Receiver::onReceiveExtraData};

// An ad listener's message is "set" + kind + "Listener_" + callback.
constexpr std::string_view kDisplayAdKinds[] = {"Banner", "Interstitial", "Native"};
constexpr std::string_view kDisplayAdCallbacks[] = {
    "onAdLoaded", "onAdFailedToLoad", "onAdOpened", "onAdLeftApplication", "onAdClosed", "onClick",
    "onRequestAd", "onReadyAd", "onShowFailed", "onShowSuccess"};
constexpr std::string_view kRewardCallbacks[] = {
    "onRewarded", "onRewardedVideoAdLeftApplication", "onRewardedVideoAdClosed",
    "onRewardedVideoAdFailedToLoad", "onRewardedVideoAdLoaded", "onRewardedVideoAdOpened",
    "onRewardedVideoStarted", "onRewardedVideoCompleted", "onRewardedVideoClickAd",
    "onRewardedReadyAd", "onRewardedVideoAdOpenFailed"};

constexpr std::string_view kServerReplies[] = {
    Reply::queryUserInfo_Finish, Reply::coinReward_Finish, Reply::querySlots_Finish,
    Reply::queryGoods_Finish, Reply::withDraw_Finish, Reply::withDrawList_Finish, "verify_Finish"};

// These carry the player's payout accounts, which must stay out of the log.
constexpr std::string_view kConfidential[] = {
    Reply::queryGoods_Finish, Reply::withDraw_Finish, Reply::withDrawList_Finish,
    Receiver::OnQueryPiggyBankGoodsFinish.name};
// clang-format on

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

// The names are entered up front because the lookups never add one. A new message must therefore
// be put into the tables above, or signing up for it throws and OnMessage does not recognise it.
struct Switchboard {
  Switchboard() {
    for (const auto& message : kAppEvents) events.try_emplace(std::string(message.name));
    // Three kinds with ten callbacks each give 30 names, such as "setBannerListener_onAdLoaded".
    for (const auto kind : kDisplayAdKinds) {
      for (const auto callback : kDisplayAdCallbacks) AddListener(kind, callback);
    }
    for (const auto callback : kRewardCallbacks) AddListener("Reward", callback);
    for (const auto reply : kServerReplies) routes.try_emplace(std::string(reply));
  }

  void AddListener(std::string_view kind, std::string_view callback) {
    events.try_emplace(fmt::format("set{}Listener_{}", kind, callback));
  }

  ByName<Receiver::PayloadEvent> events;
  ByName<Receiver::ReplyHandler> routes;
  Receiver::PayloadAction onRewardAdLoaded;
  bool hasReceiver = false;
};

// The switchboard, for somebody who is about to listen: messages then need a node to arrive at.
Switchboard& ConnectedSwitchboard() {
  auto& switchboard = AppState<Switchboard>();
  // The exchange sets the flag and returns its old value, so only the first call searches the
  // scene and perhaps creates a node. Later calls go straight to the switchboard.
  if (!std::exchange(switchboard.hasReceiver, true) && !Scene::FindFirst<Receiver>()) {
    Node& node = Node::Create("VantorAdverManager");
    node.Add<Receiver>();
    node.KeepAcrossScenes();
  }
  return switchboard;
}

// The goods reply has two names.
std::string_view CanonicalName(std::string_view message) {
  return message == "queryGoodsNew_Finish" ? Reply::queryGoods_Finish : message;
}

void LogMessage(std::string_view name, const std::string& payload) {
  // The name has to be the canonical one. "queryGoodsNew_Finish" is not in the list itself, and
  // its payload stays out of the log only because OnMessage translates the name first.
  if (std::ranges::count(kConfidential, name) > 0) {
    Log::Info("{}: {} bytes", name, payload.size());
  } else {
    Log::Info("{}: {}", name, payload);
  }
}

void KeepVideoPrice(const std::string& payload) {
  const auto ad = EventValues::Parse(payload);
  const auto value = ad ? ParseNumber<double>(ad->Text("price_int")) : std::nullopt;
  // A payload that is no JSON object ends here too, since it leaves the value empty. Past this
  // line `ad` is therefore set and can be dereferenced.
  if (!value) return Log::Error("The opened video has no price: {}", payload);
  Log::Info("ad_value: {}", *value);
  KeepVideoValue(*value);
  // Without a currency in the payload, KeepVideoCurrency is not called, though the value has been
  // kept.
  if (ad->Find("currency")) KeepVideoCurrency(ad->Text("currency"));
}

// The two messages whose payload the receiver reads itself.
void ReadListenerPayload(std::string_view name, const std::string& payload) {
  if (payload.empty()) return;
  if (name == Receiver::onSetRewardListener_onRewardedVideoAdOpened.name) KeepVideoPrice(payload);
  // The payload only has to be a JSON object. Its content is not used, as the reward event takes
  // its labels from the last AdEvent.
  if (name == Receiver::onSetRewardListener_onRewarded.name && EventValues::Parse(payload)) {
    FinderAndReyunEvent::Ins().AppAdsReward();
  }
}

}  // namespace

Receiver::PayloadEvent& VantorAdverManager::Message::operator()() const {
  // Throws std::out_of_range if the name is not in the tables. The returned reference stays valid
  // while others sign up, because a std::map does not move its elements.
  return ConnectedSwitchboard().events.at(std::string(name));
}

void VantorAdverManager::Route(std::string_view reply, ReplyHandler handler) {
  // A reply has one handler, so a second call for the same reply replaces the first. Both names of
  // the goods reply lead to the same entry, and an unknown reply throws std::out_of_range.
  AppState<Switchboard>().routes.at(std::string(CanonicalName(reply))) = std::move(handler);
}

Receiver::PayloadAction& VantorAdverManager::OnRewardAdLoadedAction() {
  return ConnectedSwitchboard().onRewardAdLoaded;
}

bool VantorAdverManager::OnMessage(const std::string& message, const std::string& payload) {
  // The result may be a view into `message`, which is fine here because that string outlives the
  // call.
  const std::string_view name = CanonicalName(message);
  const auto& switchboard = AppState<Switchboard>();
  if (const auto event = switchboard.events.find(name); event != switchboard.events.end()) {
    LogMessage(name, payload);
    // The listeners are called before ReadListenerPayload keeps a video's price or reports a
    // reward.
    event->second(payload);
    ReadListenerPayload(name, payload);
    return true;
  }
  if (const auto route = switchboard.routes.find(name); route != switchboard.routes.end()) {
    LogMessage(name, payload);
    // A reply that nobody has routed yet is still logged and counts as handled; its payload is
    // then dropped.
    if (route->second) route->second(payload);
    return true;
  }
  // This name is in neither table, since its action is held separately. Any other name that gets
  // this far is unknown, and false tells the caller so.
  if (name != Reply::OnRewardAdLoaded) return false;
  LogMessage(name, payload);
  switchboard.onRewardAdLoaded(payload);
  return true;
}

}  // namespace kalvora
