/*
 * Shows a rewarded video through VantorAdManager and runs one of two actions once its outcome is
 * known.
 */
#include "sdk/ads/vantor_reward_ad.hpp"

#include "engine/base/log.hpp"
#include "engine/localization/localization.hpp"
#include "sdk/ads/vantor_ad_manager.hpp"
#include "sdk/views/popup_view.hpp"

namespace kalvora {
namespace {

std::string_view TermOfFailure(VantorVideoStatus status) {
  // FAIL and CANCEL share the last term, so a broken video and a skipped one give the same
  // message.
  if (status == VantorVideoStatus::NONET) return "AD/NONET";
  return status == VantorVideoStatus::NOREADY ? "AD/NOREADY" : "AD/BREAK";
}

}  // namespace

void VantorRewardAd::ShowRV(const std::string& finderPosition, std::string_view scene,
                            Action success, Action not_success, bool showPop) {
  const auto onStatus = [=](VantorVideoStatus status) {
    Log::Info("VantorAdManager VantorRewardAd {}", NameOf(status));
    // These two only mark the course of the video. The reward waits for SUCCESS, which comes after
    // CLOSE.
    if (status == VantorVideoStatus::SHOW || status == VantorVideoStatus::CLOSE) return;
    if (status == VantorVideoStatus::SUCCESS) return success();
    if (!showPop) return not_success();
    PopupView::Show(not_success, /*withCloseButton=*/false,
                    Localization::Translate(TermOfFailure(status)), /*singleButton=*/true);
  };
  // Analytics get the same position for the click, the show and the reward.
  const VantorVideoPlace place{finderPosition, finderPosition, finderPosition};
  VantorAdManager::Instance().ShowVideo({this, onStatus}, place, scene);
}

}  // namespace kalvora
