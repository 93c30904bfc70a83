// The game's handle on the host's SDK, with one typed operation for each of its methods. A query
// answers at once; a request is answered later by a message to VantorAdverManager. The SDK's state
// is all on the host's side, so callers make a wrapper whenever they need one. Without a host,
// calls do nothing and answer false, 0 or no text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/bridge/bridge.hpp"

namespace kalvora {

class VantorCurrentcyAdSingle {
 public:
  using Text = std::string_view;
  using Answer = std::optional<std::string>;

  static constexpr Text strBride = "com.tilder.ubridge.TilderHostBridge";

  // For the server requests, which call their methods by name.
  const JavaObject& java() const { return _currentcyAdSinglePlugin; }

  // Start-up and app control.
  void init(Text appId, Text userType, Text unit) const { Call("init", appId, userType, unit); }
  void enterMainPage() const { Call("enterMainPage"); }
  bool release() const { return java().CallBool("release"); }
  void quitApp() const { Call("quitApp"); }
  void openCommissionEntrance() const { Call("showTools"); }
  void firstWithDrawSucc() const { Call("firstWithDrawSucc"); }
  int getVersionCode() const { return java().CallInt("getVersionCode"); }
  bool isForeground() const { return java().CallBool("isForeground"); }

  // The operator's settings.
  Answer getCloudParam(Text key) const { return java().CallText("getCloudParam", key); }
  Answer getGameConfigParam(Text key) const { return java().CallText("getGameConfigParam", key); }
  Answer getFruitWeightDic() const { return java().CallText("getFruitWeightDic"); }
  Answer getFruitScaleDic() const { return java().CallText("getFruitScaleDic"); }

  // Rewarded videos.
  void loadReward(Text unit) const { Call("loadReward", unit); }
  bool isReady(Text unit) const { return java().CallBool("isReady", unit); }
  void showReward(Text scene) const { Call("showReward", scene); }
  void destroyReward() const { Call("destroyReward"); }

  // Interstitials.
  void loadInterstitial(Text unit) const { Call("loadInterstitial", unit); }
  bool isReadyInterstitial(Text unit) const { return java().CallBool("isReadyInterstitial", unit); }
  void showInterstitial(Text scene) const { Call("showInterstitial", scene); }
  void closeInterstitial() const { Call("closeInterstitial"); }
  void destroyInterstitial() const { Call("destroyInterstitial"); }

  // Native ads, placed in pixels from the screen's top left.
  void loadNative(Text unit) const { Call("loadNative", unit); }
  bool isReadyNative(Text unit) const { return java().CallBool("isReadyNative", unit); }
  void showNative(Text scene, float left, float top, float width, float height) const;
  void hideNative() const { Call("hideNative"); }
  void destroyNative() const { Call("destroyNative"); }

  // Banners.
  void loadBanner(int direction, Text unit, Text position) const;
  bool isReadyBanner(Text unit) const { return java().CallBool("isReadyBanner", unit); }
  void showBanner(Text scene) const { Call("showBanner", scene); }
  void hideBanner() const { Call("hideBanner"); }
  void destroyBanner() const { Call("destroyBanner"); }

  // Analytics and attribution.
  void finderGlobalonEventV3(Text key, Text json) const;
  void dataReport(Text eventId, int category) const;
  void clickCR(Text category) const;
  void reportRangersAppLogEventMap(Text jsonArray) const;
  void report_ad_show(Text come, Text adType, Text adSourceId, Text from, Text priceInt, Text price,
                      Text currency) const;
  void report_ad_click(Text come, Text adType, Text adSourceId, Text from) const;
  void finderAppLog(Text uid) const { Call("finderAppLog", uid); }
  void updateFinderHeadInfo(Text uid) const { Call("updateFinderHeadInfo", uid); }
  void reyunKeyEvent(Text key, Text json) const { Call("reyunKeyEvent", key, json); }
  void reyunSetRegisterWithAccountID(Text uid, Text json) const;
  void reyunSetLoginSuccessBusiness(Text uid, Text json) const;
  void ReceiveAttributionData(Text json) const { Call("ReceiveAttributionData", json); }
  void ReceiveGameGroupId(Text group) const { Call("ReceiveGameGroupId", group); }

  // The device and its channel.
  Answer GetDeviceID() const { return java().CallText("GetDeviceID"); }
  Answer getFinderDeviceInfo() const { return java().CallText("getFinderDeviceInfo"); }
  Answer getSMID() const { return java().CallText("getSMID"); }
  Answer getChannel() const { return java().CallText("getChannel"); }
  void openOppoGameCenter() const { Call("openOppoGameCenter"); }
  void heavyVibrate() const { Call("heavyVibrate"); }
  void mediumVibrate() const { Call("mediumVibrate"); }
  void lightVibrate() const { Call("lightVibrate"); }

  // The account.
  void getRedeemWithCCode(Text code, Text appId) const { Call("getRedeemWithCCode", code, appId); }
  void loginWX() const { Call("loginWX"); }
  void showAgreementPermissionPop() const { Call("showAgreementPermissionPop"); }
  void registerOrLogin(Text scene) const { Call("registerOrLogin", scene); }
  void queryAppStartResult(Text scene) const { Call("queryAppStartResult", scene); }

 private:
  template <class... Args>
  void Call(Text method, const Args&... args) const {
    java().Call(method, args...);
  }

  JavaObject _currentcyAdSinglePlugin{strBride};
};

}  // namespace kalvora
