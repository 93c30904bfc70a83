/*
 * Reads the developer switches from their settings asset and keeps one copy in the application's
 * state, which Ins hands out and Reload replaces.
 */
#include "core/dev_config.hpp"

#include "core/asset_utils.hpp"
#include "engine/base/app_state.hpp"
#include "engine/base/log.hpp"

namespace kalvora {
namespace {

struct Loaded {
  std::optional<DevConfig> m_Instance;
};

}  // namespace

DevConfig& DevConfig::Ins() {
  auto& instance = AppState<Loaded>().m_Instance;
  if (!instance) Reload();
  return *instance;
}

void DevConfig::Reload() {
  const auto asset = AssetUtils::GetSettingsAsset<DevConfig>(objName, dirPath);
  if (!asset) Log::Error("{} is missing or broken; using the defaults", objName);
  // Reload assigns into the copy already held, so references that Ins gave out earlier stay valid
  // and see the new values.
  AppState<Loaded>().m_Instance = asset.value_or(DevConfig{});
}

// These strings are the member names in the asset, so their spelling, odd or not, has to match it.
void DevConfig::Describe(JsonFields& field) {
  field("closeDebugLog", closeDebugLog);
  field("forceCloseEarn", forceCloseEarn);
  field("isUseDevPanel", isUseDevPanel);
  field("isUseEditorAd", isUseEditorAd);
  field("isUseTestKeyBoard", isUseTestKeyBoard);
  field("isFastComopoundSlider", isFastComopoundSlider);
  field("isUseLocalUnlockFruit", isUseLocalUnlockFruit);
  field("unlockFruitMinValue", unlockFruitMinValue);
  field("isUseTask", isUseTask);
  field("useBlocksLayout", useBlocksLayout);
  field("isForceAfs", isForceAfs);
  field("isInAdBlocking", isInAdBlocking);
}

}  // namespace kalvora
