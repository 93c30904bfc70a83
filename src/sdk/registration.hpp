#pragma once

namespace kalvora {

// Makes the SDK layer's components known to templates.
void RegisterSdk();

}  // namespace kalvora
