/*
 * Joins the server's block of ads with the host's. A refresh of the user info begins or ends the
 * server's block, and a look at the clock once a second ends it between refreshes. Both ways go
 * through BeginServerBlock and EndServerBlock, which change the flag and tell the host. The host's
 * own block comes in as a message and is not answered.
 */
#include "rewards/ad_block/block_ad_mgr.hpp"

#include <algorithm>
#include <utility>

#include "core/dev_config.hpp"
#include "core/keybord_mgr.hpp"
#include "core/util/date_time_mgr.hpp"
#include "engine/time/time.hpp"
#include "rewards/offers/video_pop_up.hpp"
#include "rewards/server/server_mgr.hpp"
#include "rewards/server/server_toast_mgr.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"
#include "rewards/verification/afs_mgr.hpp"
#include "sdk/bridge/vantor_adver_manager.hpp"
#include "ui/texts/locale_mgr.hpp"

namespace kalvora {
namespace {

constexpr std::string_view kAllowAds = "1";
constexpr std::string_view kBlockAds = "0";

constexpr float kCheckSeconds = 1;
constexpr int kTestBlockSeconds = 10;

struct Blocks {
  bool byServer = false;
  bool byHost = false;
  bool reportsNext = false;
};

}  // namespace

// A reference, so callers can also write the flag. Writing it directly does not tell the host,
// which BeginServerBlock and EndServerBlock do.
bool& BlockAdMgr::blockedAd_UserInfo() { return AppState<Blocks>().byServer; }
bool& BlockAdMgr::blockedAd_FromJava() { return AppState<Blocks>().byHost; }
bool& BlockAdMgr::isWait1030FinderLog() { return AppState<Blocks>().reportsNext; }

bool BlockAdMgr::BlockedAd() {
  return DevConfig::Ins().isInAdBlocking || blockedAd_FromJava() || blockedAd_UserInfo();
}

// Without user info the stamp counts as 0, which leaves minus the current time, and the callers
// take that as run out.
std::int64_t BlockAdMgr::GetInterval() {
  const UseInfo* info = ServerUserInoMgr::UserInfo();
  // A stamp before 1970 is as good as none, and could overflow the difference.
  const std::int64_t stamp = info ? std::max<std::int64_t>(info->block_ad_stamp, 0) : 0;
  return stamp - DateTimeMgr::GetCurrentTime();
}

void BlockAdMgr::NotifyJava_SwitchAd(std::string_view enabled) {
  if (ServerMgr::IsUseAnd()) ServerMgr::JavaObj().Call("adSwitch", enabled);
}

void BlockAdMgr::OnCreated() {
  SceneSingleton::OnCreated();
  using Receiver = VantorAdverManager;
  ServerUserInoMgr::EventOnRefresh().Subscribe(this, [this] { OnUserInfoRefresh(); });
  Receiver::EventOnBlockAd().Subscribe(this, &BlockAdMgr::JavaReback_SwithcAd);
  for (const auto& failure : {Receiver::onSetInterstitialListener_onAdFailedToLoad,
                              Receiver::onSetRewardListener_onRewardedVideoAdFailedToLoad}) {
    failure().Subscribe(this, [this] { OnAdLoadFailed(); });
  }
}

void BlockAdMgr::FixedUpdate() {
  if (!blockedAd_UserInfo()) return;
  timer += Time::FixedDelta();
  // Fixed steps add up with rounding errors, so fifty steps of 0.02 may end just short of 1. The
  // tolerance keeps the check from slipping to the next step.
  if (timer + Time::kTolerance < kCheckSeconds) return;
  timer = 0;
  if (GetInterval() <= 0) EndServerBlock();
}

void BlockAdMgr::Update() {
  if (!KeybordMgr::GetKeyDown(Key::A)) return;
  if (UseInfo* info = ServerUserInoMgr::UserInfo()) {
    info->block_ad_stamp = DateTimeMgr::GetCurrentTime() + kTestBlockSeconds;
  }
  ServerUserInoMgr::Post("test");
}

void BlockAdMgr::OnUserInfoRefresh() {
  // While the host blocks ads, a refresh neither begins nor ends the server's block. FixedUpdate
  // still ends one that runs out.
  if (blockedAd_FromJava()) return;
  const std::int64_t interval = GetInterval();
  // The two conditions exclude each other, and a block whose stamp merely moves meets neither, so
  // the host is not told again.
  if (interval <= 0 && blockedAd_UserInfo()) EndServerBlock();
  if (interval > 0 && !blockedAd_UserInfo()) BeginServerBlock(interval);
}

void BlockAdMgr::BeginServerBlock(std::int64_t interval) {
  blockedAd_UserInfo() = true;
  NotifyJava_SwitchAd(kBlockAds);
  PopUpUI::VideoPopUP::SetClose();
  // The exchange clears the mark, so one reached limit gives one report. A mark set while a block
  // is running waits for the next block to begin.
  if (std::exchange(isWait1030FinderLog(), false)) {
    AfsMgr::FinderAbnormal("limit_dialog_show", "limit", interval);
  }
}

void BlockAdMgr::EndServerBlock() {
  blockedAd_UserInfo() = false;
  NotifyJava_SwitchAd(kAllowAds);
}

void BlockAdMgr::JavaReback_SwithcAd(const std::string& obj) {
  Log::Error("安卓主动更改了广告状态       {}", obj);
  if (obj == kBlockAds) blockedAd_FromJava() = true;
  // After "0" the popup is left as it is, and a message that is neither "0" nor "1" changes
  // nothing.
  if (obj != kAllowAds) return;
  blockedAd_FromJava() = false;
  PopUpUI::VideoPopUP::SetClose();
}

void BlockAdMgr::OnAdLoadFailed() {
  if (!blockedAd_FromJava() || !blockedAd_UserInfo()) return;
  const std::string text = LocaleMgr::adLoadFailed();
  Log::Error("    OnLoadFailed    {}", text);
  ServerToastMgr::Post(text);
}

}  // namespace kalvora
