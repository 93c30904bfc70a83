/*
 * Takes the gift's settings from online parameters and keeps one stored flag for whether the first
 * offer is still to come. IsFirstFree uses that flag up, so its answer should be asked for once
 * and kept.
 */
#include "rewards/offers/newer_gift_mgr.hpp"

#include "core/json_helper.hpp"
#include "engine/storage/prefs.hpp"
#include "rewards/server/server_coin_reward_mgr.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"
#include "sdk/online/vantor_online_param.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora {
namespace {

constexpr VantorOnlineParam useNewerGift{"s_newer", "1"};
constexpr VantorOnlineParam ad_new_flag_coin{"ad_new_flag_coin", "250000"};
// On means that the first offer takes a video.
constexpr VantorOnlineParam isFirstFree{"first_reward_bool_video", "on"};

constexpr char kFirstVideoKey[] = "kalvorafirstVideo";

}  // namespace

bool NewerGiftMgr::IsUse() { return VantorUtils::On(useNewerGift); }

int NewerGiftMgr::MaxCoin() { return VantorUtils::OnlineParametersIntByAppStart(ad_new_flag_coin); }

bool NewerGiftMgr::IsFirstFree() {
  const ServerUserInoMgr* user = ServerUserInoMgr::Ins();
  // Without a user manager, the stored flag alone decides. Both early exits leave the flag as it
  // is.
  if (!prefsFirstVideo() || (user && user->Flag_NewerGiftReceiveEd)) return false;
  // Cleared before the parameter is read, so the chance is spent even when the offer does take a
  // video.
  SetPrefsFirstVideo(false);
  return !VantorUtils::On(isFirstFree);
}

// A missing key reads as 1, so a new install counts as not having had its first offer.
bool NewerGiftMgr::prefsFirstVideo() { return Prefs::GetInt(kFirstVideoKey, 1) == 1; }

void NewerGiftMgr::SetPrefsFirstVideo(bool value) { Prefs::SetInt(kFirstVideoKey, value ? 1 : 0); }

std::string NewerGiftMgr::EditorJson() {
  return JsonHelper::ToJson(ServerCoinRewardMgr::SampleReply());
}

}  // namespace kalvora
