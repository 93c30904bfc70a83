/*
 * Registers the concrete components of the widgets in one call, which has to run before a template
 * that uses them is loaded. GaugeParent and SizeGauge are left out because they are abstract;
 * their final subclasses stand in the list instead.
 */
#include "ui/widgets/registration.hpp"

#include "engine/templates/template.hpp"
#include "ui/widgets/child_image.hpp"
#include "ui/widgets/counting_number.hpp"
#include "ui/widgets/cpt_content_size_fitter_with_image.hpp"
#include "ui/widgets/cpt_lun_bo.hpp"
#include "ui/widgets/gauge.hpp"
#include "ui/widgets/node_switches.hpp"
#include "ui/widgets/page_scroll_rect.hpp"
#include "ui/widgets/panel.hpp"
#include "ui/widgets/play_gif.hpp"
#include "ui/widgets/rotate.hpp"
#include "ui/widgets/slider_companions.hpp"

namespace kalvora {

void RegisterWidgets() {
  RegisterComponents<CountingNumber, GaugeImage, GaugeX, GaugeY, FollowSlider, SliderValue>();
  RegisterComponents<PageScrollRect, CptLunBo, Panel, PanelMask, CptContentSizeFitterWithImage>();
  RegisterComponents<ChildImage, PlayGif, Rotate, DontDestroyScript, AndroidHide>();
}

}  // namespace kalvora
