#pragma once

namespace kalvora {

// Makes the cash-out's components, popups and reply handlers known.
void RegisterCashOut();

}  // namespace kalvora
