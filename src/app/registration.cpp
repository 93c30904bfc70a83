/*
 * Enters the folder's classes in two tables: scene components for lookup by name, and popups under
 * their PopType. The ports open the ad substitutes by PopType alone, so those entries must exist
 * before the first ad is asked for.
 */
#include "app/registration.hpp"

#include "app/dev/dev_panel_ad_loading.hpp"
#include "app/dev/dev_panel_ad_native.hpp"
#include "app/dev/dev_panel_ad_show.hpp"
#include "app/dev/dev_panel_main_playing.hpp"
#include "app/dev/dev_panel_mgr.hpp"
#include "app/dev/dev_panel_verify.hpp"
#include "app/dev/dev_panel_video_pop_up.hpp"
#include "app/game_start.hpp"
#include "engine/templates/template.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {

void RegisterApp() {
  // One statement for each feature.
  RegisterComponents<GameStart>();
  // These are parts of a scene or of another popup, so they have no PopType.
  RegisterComponents<DevPanelMgr, DevPanelMainPlaying, DevPanel_VideoPopUp>();
  PopManager::Register<DevPanel_Verify>(PopType::DevPanel_Verify);
  PopManager::Register<DevPanel_AdLoading>(PopType::DevPanel_AdLoading);
  PopManager::Register<DevPanel_AdShow>(PopType::DevPanel_AdShow);
  PopManager::Register<DevPanel_AdNative>(PopType::DevPanel_AdNative);
}

}  // namespace kalvora
