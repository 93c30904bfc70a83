#pragma once

namespace kalvora {

// Makes the board's components and its popup known.
void RegisterBoard();

}  // namespace kalvora
