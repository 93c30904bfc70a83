#include "app/registration.hpp"

#include "app/game_start.hpp"
#include "engine/templates/template.hpp"

namespace kalvora {

void RegisterApp() {
  // One statement for each feature.
  RegisterComponents<GameStart>();
}

}  // namespace kalvora
