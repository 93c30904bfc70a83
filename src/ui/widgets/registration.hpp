#pragma once

namespace kalvora {

// Makes the widgets known to templates.
void RegisterWidgets();

}  // namespace kalvora
