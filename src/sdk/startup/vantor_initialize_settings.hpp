// The first thing that the game does, once, before its scene is loaded.
#pragma once

namespace kalvora::VantorInitializeSettings {

// Makes the SDK manager, which starts the SDK layer, and sets the frame rate.
void Initialize();

}  // namespace kalvora::VantorInitializeSettings
