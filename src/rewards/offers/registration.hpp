#pragma once

namespace kalvora {

// The way of a coin reward: its request, its two popups and what those carry.
void RegisterOffers();

}  // namespace kalvora
