/*
 * Sets up the server layer and keeps the earning switch in step with the host. Init prepares the
 * object and, in test mode, the sample data; Start subscribes to the host's messages. Each message
 * is weighed against a developer switch and the stored refusal before it reaches
 * OnlineEarningSwitch.
 */
#include "rewards/server/server_mgr.hpp"

#include "core/data_user.hpp"
#include "core/dev_config.hpp"
#include "core/game_data_manager.hpp"
#include "rewards/ports.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"
#include "sdk/bridge/vantor_adver_manager.hpp"
#include "sdk/bridge/vantor_currentcy_ad_single.hpp"

namespace kalvora {
namespace {

// What the host may say about the cash economy. Anything else is a refusal, which is remembered.
constexpr char kEarningOn[] = "1";
constexpr char kEarningOnDespiteRefusal[] = "2";

}  // namespace

JavaObject ServerMgr::JavaObj() { return CallJava().java(); }

VantorCurrentcyAdSingle ServerMgr::CallJava() { return {}; }

void ServerMgr::Init() {
  node().KeepAcrossScenes();
  if (IsUseTest()) {
    ServerUserInoMgr::Ins()->EditorInit();
    InstallSampleCashOutReplies();
  }
  if (DevConfig::Ins().closeDebugLog && CallJava().release()) Log::SetEnabled(false);
}

void ServerMgr::Start() {
  VantorAdverManager::OnOnlineEarningSwitchChangedAction().Subscribe(
      this, &ServerMgr::AndroidSDKOnOnlineEarningSwitchChangedAction);
}

void ServerMgr::AndroidSDKOnOnlineEarningSwitchChangedAction(const std::string& value) {
  DataBool& earning = GameDataManager::Instance().OnlineEarningSwitch;
  const bool overrulesRefusal = value == kEarningOnDespiteRefusal;
  // The developer switch beats even "2", while a stored refusal beats "1". This return leaves the
  // stored refusal untouched.
  if (DevConfig::Ins().forceCloseEarn || (!overrulesRefusal && DataUser::IsForceDontShowEarn())) {
    return earning.SetValue(false);
  }
  const bool on = overrulesRefusal || value == kEarningOn;
  earning.SetValue(on);
  // A "0" stores a refusal, so a later "1" stays off; a "2" clears it, and "1" works again.
  DataUser::SetIsDontShowEarn(!on);
}

}  // namespace kalvora
