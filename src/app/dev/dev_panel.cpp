/*
 * Keeps the second switch in app-wide state and, each time a panel is enabled, deactivates its
 * node unless both switches are on.
 */
#include "app/dev/dev_panel.hpp"

#include "core/dev_config.hpp"
#include "engine/base/app_state.hpp"
#include "engine/scene/node.hpp"

namespace kalvora {
namespace {

struct DevMode {
  bool isOn = true;
};

}  // namespace

bool& DevPanel::isDevMode() { return AppState<DevMode>().isOn; }

void DevPanel::OnEnable() {
  if (!DevConfig::Ins().isUseDevPanel || !isDevMode()) node().SetActive(false);
}

}  // namespace kalvora
