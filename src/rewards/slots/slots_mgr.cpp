/*
 * Passes on the slots' wait time and analytics events, and finds pictures by the player's country.
 */
#include "rewards/slots/slots_mgr.hpp"

#include "engine/graphics/sprite.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"
#include "sdk/analytics/finder_and_reyun_event.hpp"
#include "sdk/online/static_online_params.hpp"

namespace kalvora::SlotsMgr {

int intSlotsMaxWaitTime() { return StaticOnlineParams::intSlotsMaxWaitTime(); }

const Sprite* CountryPicture(std::string_view folder) {
  const UseInfo* info = ServerUserInoMgr::UserInfo();
  // Null while there is no user info. A folder "Flags" and a country "BR" make the path
  // "Flags/BR".
  return info ? LoadSprite(fmt::format("{}/{}", folder, info->launch_country)) : nullptr;
}

void Finder(const std::string& eventName, const std::string& content, const std::string& from) {
  FinderAndReyunEvent::Ins().FinderSltosEvent(eventName, content, from);
}

}  // namespace kalvora::SlotsMgr
