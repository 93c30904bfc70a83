// The switch over all sound. While the listener is paused a loop goes on unheard and one-shots are
// dropped.
#pragma once

namespace kalvora::AudioListener {

bool IsPaused();
void SetPaused(bool paused);

}  // namespace kalvora::AudioListener
