#pragma once

namespace kalvora {

// The tasks' managers and entrances.
void RegisterTasks();

}  // namespace kalvora
