/*
 * Runs the layout step of a frame over all canvases, and registers the component types that
 * templates can name.
 */
#include "engine/ui/interface.hpp"

#include "engine/templates/template.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/flourishes.hpp"
#include "engine/ui/grid_layout.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/line_layout.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/scroll_fitter.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"

namespace kalvora {

void LayOutInterface() {
  // Canvases take on the screen's size first, because the layout below them is worked out from it.
  for (Canvas* canvas : Canvas::All()) canvas->FollowScreen();
  LayoutController::UpdateAll();
}

void RegisterInterfaceComponents() {
  // A new component type needs an entry in one of these lists for this call to register it; the
  // grouping into four calls carries no order between the types.
  RegisterComponents<Canvas, CanvasGroup, Mask, Image, PopIn, Pulse, Spin>();
  RegisterComponents<Button, Toggle, ToggleGroup, Slider, ScrollView, Dropdown>();
  RegisterComponents<Text, InputField, ScrollFitter>();
  RegisterComponents<RowLayout, ColumnLayout, GridLayout, LayoutElement, ContentSizeFitter>();
}

}  // namespace kalvora
