// What the board tells the analytics about a round.
#pragma once

#include <string>

#include "sdk/analytics/finder_and_reyun_event.hpp"

namespace kalvora {

inline void ReportPlayEvent(const std::string& eventName, const std::string& action,
                            const std::string& extras = "") {
  FinderAndReyunEvent::Ins().AppOperation("PlayGame", "", action, "", extras, eventName);
}

}  // namespace kalvora
