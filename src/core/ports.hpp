// What core/ needs from the folders above it. Defined in app/ports/core_ports.cpp.
#pragma once

#include <memory>
#include <string>

namespace kalvora {

class VantorCurrentcyAdSingle;

// Whether the operator lets a saved refusal keep the cash economy hidden.
bool SavedEarnRefusalCounts();

// A handle on the host's SDK, for the data hub to keep.
std::shared_ptr<const VantorCurrentcyAdSingle> NewHostSdk();
// The host's fruit tables as JSON, asked through that handle; empty where it has none.
std::string HostFruitWeights(const VantorCurrentcyAdSingle& sdk);
std::string HostFruitScales(const VantorCurrentcyAdSingle& sdk);

// Tells the popups that the hub's data has started.
void StartPopupData();

}  // namespace kalvora
