/*
 * Keeps one attribution service in the app's state and hands it out through Current. Until Install
 * replaces it, that is one which only logs.
 */
#include "sdk/analytics/attribution.hpp"

#include "engine/base/app_state.hpp"
#include "engine/base/log.hpp"

namespace kalvora {
namespace {

class LoggedAttribution final : public Attribution {
 public:
  void Start(const AttributionConfig& config) override {
    config.log("Attribution: started, with no service behind it");
  }

  void Track(const AttributionEvent& event) override {
    if (event.revenue) {
      Log::Info("Attribution: revenue {} {}", event.revenue->amount, event.revenue->currency);
    } else {
      Log::Info("Attribution: event {}", event.token);
    }
  }
};

struct Installed {
  std::unique_ptr<Attribution> service = std::make_unique<LoggedAttribution>();
};

}  // namespace

Attribution& Attribution::Current() { return *AppState<Installed>().service; }

void Attribution::Install(std::unique_ptr<Attribution> service) {
  // The old service is destroyed here, so a reference taken from Current earlier must not be used
  // afterwards. The new one must not be null, since Current dereferences it unchecked.
  AppState<Installed>().service = std::move(service);
}

}  // namespace kalvora
