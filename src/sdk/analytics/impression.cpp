/*
 * Sends a design event of type "Impression" whenever OnEnable runs, using the two texts that Bind
 * reads from the template.
 */
#include "sdk/analytics/impression.hpp"

#include "engine/templates/binder.hpp"
#include "sdk/analytics/vantor_analytics_manager.hpp"

namespace kalvora {

void Impression::Bind(Binder& binder) {
  binder.Read("sort", sort);
  binder.Read("position", position);
}

void Impression::OnEnable() { VantorAnalyticsManager::DesignEvent(sort, "Impression", position); }

}  // namespace kalvora
