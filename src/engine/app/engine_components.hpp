#pragma once

namespace kalvora {

// Lets templates use the engine's own components.
void RegisterEngineComponents();

}  // namespace kalvora
