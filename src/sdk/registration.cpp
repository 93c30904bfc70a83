/*
 * Registers the SDK layer's component classes with the template system in one call; it has to run
 * before a template that carries one of them, such as the SDK manager's, is instantiated.
 */
#include "sdk/registration.hpp"

#include "engine/templates/template.hpp"
#include "sdk/ads/ad_mgr.hpp"
#include "sdk/analytics/impression.hpp"
#include "sdk/startup/vantor_manager.hpp"
#include "sdk/views/follow_us_view.hpp"
#include "sdk/views/inter_tip_popup_view.hpp"
#include "sdk/views/more_games.hpp"
#include "sdk/views/native_ad.hpp"
#include "sdk/views/popup_view.hpp"
#include "sdk/views/review_view.hpp"

namespace kalvora {

void RegisterSdk() {
  RegisterComponents<AdMgr, VantorManager>();
  RegisterComponents<NativeAd, Impression, MoreGameButton>();
  RegisterComponents<PopupView, InterTipPopupView, FollowUsView, ReviewView>();
}

}  // namespace kalvora
