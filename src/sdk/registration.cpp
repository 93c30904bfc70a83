#include "sdk/registration.hpp"

#include "engine/templates/template.hpp"
#include "sdk/ads/ad_mgr.hpp"
#include "sdk/startup/vantor_manager.hpp"

namespace kalvora {

void RegisterSdk() { RegisterComponents<AdMgr, VantorManager>(); }

}  // namespace kalvora
