#include "engine/app/engine_components.hpp"

#include "engine/templates/template.hpp"

namespace kalvora {

void RegisterEngineComponents() {
  // One line for each module.
}

}  // namespace kalvora
