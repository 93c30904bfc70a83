#pragma once

namespace kalvora {

// Makes the rewards' components, popups and reply handlers known.
void RegisterRewards();

}  // namespace kalvora
