#pragma once

namespace kalvora {

// Makes the interface's components and popups known.
void RegisterUi();

}  // namespace kalvora
