/*
 * Shows its node while the server's flag is set and rewrites the time left once a second. A block
 * by the host alone does not show it.
 */
#include "rewards/ad_block/block_ad_time_panel.hpp"

#include <algorithm>

#include "core/util/date_time_mgr.hpp"
#include "engine/templates/binder.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/text.hpp"
#include "rewards/ad_block/block_ad_mgr.hpp"

namespace kalvora {
namespace {

constexpr float kRefreshSeconds = 1;

}  // namespace

void BlockAdTimePanel::Bind(Binder& binder) {
  binder.Link("go", go);
  binder.LinkOptional("textValue", textValue);
}

// Without this, the state from before would stay on the screen for up to a second.
void BlockAdTimePanel::OnEnable() { Refresh(); }

void BlockAdTimePanel::FixedUpdate() {
  timer += Time::FixedDelta();
  if (timer + Time::kTolerance < kRefreshSeconds) return;
  timer = 0;
  Refresh();
}

void BlockAdTimePanel::Refresh() {
  const bool blocked = BlockAdMgr::blockedAd_UserInfo();
  go->SetActive(blocked);
  // The text is optional; without it the panel just shows and hides its node.
  if (!blocked || !textValue) return;
  // The block may have run out since the manager's last look.
  const std::int64_t secondsLeft = std::max<std::int64_t>(BlockAdMgr::GetInterval(), 0);
  textValue->SetText(DateTimeMgr::Convert_Sec_To_hms(secondsLeft));
}

}  // namespace kalvora
