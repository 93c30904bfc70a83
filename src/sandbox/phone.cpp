#include "sandbox/phone.hpp"

#include "engine/app/application.hpp"
#include "engine/base/app_state.hpp"
#include "engine/base/log.hpp"
#include "engine/localization/localization.hpp"
#include "engine/templates/template.hpp"
#include "engine/time/timer.hpp"
#include "engine/ui/text.hpp"

namespace kalvora::sandbox {
namespace {

constexpr float kToastSeconds = 2.5f;

// Notices that a phone's host passes on to services which the sandbox does not have.
constexpr const char* kReports[] = {
    "recordEvent",      "reyunKeyEvent", "ReceiveAttributionData", "ReceiveGameGroupId",
    "dataReport",       "clickCR",       "firstWithDrawSucc",      "resetAddition",
    "setRemainingTime", "adSwitch"};

struct Toasts {
  Ref<Node> shown;
};

std::string LookUp(const JsonMap<std::string>& table, const std::string& key) {
  const auto entry = std::ranges::find(table, key, &JsonMap<std::string>::value_type::first);
  return entry == table.end() ? "" : entry->second;
}

void ShowToast(const std::string& message) {
  Ref<Node>& shown = AppState<Toasts>().shown;
  if (shown) shown->Destroy();
  Node& toast = Instantiate("Sandbox/Toast");
  toast.KeepAcrossScenes();
  toast.GetInChildren<Text>()->SetText(message);
  Timer::After(kToastSeconds, {&toast, &Node::Destroy});
  shown = &toast;
}

}  // namespace

void ServePhone(Session& session) {
  const Settings& settings = session.settings;
  session.OnQuery("getCloudParam", [&settings](const Request& request) {
    // The game works out cash amounts of its own from this, which must agree with the ledger's.
    const std::string value = LookUp(settings.cloud, request.Text(0));
    const bool isRate = value.empty() && request.Text(0) == "coin2cash";
    return isRate ? std::to_string(settings.coinsPerCash) : value;
  });
  session.OnQuery("getGameConfigParam", [&settings](const Request& request) {
    return LookUp(settings.gameConfig, request.Text(0));
  });
  session.OnQuery("getVersionCode", [&settings](const Request&) { return settings.versionCode; });
  // Not a release build, or the game would switch off the log that --verbose asked for.
  session.OnQuery("release", [](const Request&) { return false; });
  // The game's own tables serve.
  for (const char* table : {"getFruitWeightDic", "getFruitScaleDic"}) {
    session.OnQuery(table, [](const Request&) { return std::string(); });
  }

  session.OnCommand("toast", [](const Request& request) { ShowToast(request.Text(0)); });
  session.OnCommand("quitApp", [](const Request&) { Application::Quit(); });
  for (const char* screen : {"showTools", "launchReviewFlow"}) {
    session.OnCommand(
        screen, [](const Request&) { ShowToast(Localization::Translate("Sandbox/PhoneOnly")); });
  }
  for (const char* report : kReports) {
    session.OnCommand(report, [report](const Request& request) {
      Log::Info("sandbox: {} {} {}", report, request.Text(0), request.Text(1));
    });
  }
}

}  // namespace kalvora::sandbox
