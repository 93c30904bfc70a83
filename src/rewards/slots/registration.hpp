#pragma once

namespace kalvora {

// The slots' components, popups and reply handler.
void RegisterSlots();

}  // namespace kalvora
