#pragma once

namespace kalvora {

// Makes the scene's entry known.
void RegisterApp();

}  // namespace kalvora
