#pragma once

namespace kalvora {

// The prize exchange's counters and popups.
void RegisterExchange();

}  // namespace kalvora
