// What core/ needs from the folders above it. Defined in app/ports/core_ports.cpp.
#pragma once

#include <string>

namespace kalvora {

// Whether the operator lets a saved refusal keep the cash economy hidden.
bool SavedEarnRefusalCounts();

// The host's fruit tables as JSON; empty where it has none.
std::string HostFruitWeights();
std::string HostFruitScales();

// Tells the popups that the hub's data has started.
void StartPopupData();

}  // namespace kalvora
