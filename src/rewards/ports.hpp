// What the rewards need from the folders above them. Defined in app/ports/rewards_ports.cpp.
#pragma once

#include <string_view>

namespace kalvora {

// Asks the server for the cash-out goods. `scene` is one of InterfaceSceneConst's tags.
void QueryCashOutGoods(std::string_view scene);

// For the server layer's test mode.
void InstallSampleCashOutReplies();

}  // namespace kalvora
