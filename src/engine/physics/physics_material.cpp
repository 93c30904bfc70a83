/*
 * Keeps one material per name in a map, whose references stay valid while further names are added.
 */
#include "engine/physics/physics_material.hpp"

#include <map>
#include <string>

#include "engine/base/app_state.hpp"

namespace kalvora {
namespace {

struct Materials {
  std::map<std::string, PhysicsMaterial> byName;
};

}  // namespace

PhysicsMaterial& PhysicsMaterial::Named(std::string_view name) {
  return AppState<Materials>().byName[std::string(name)];
}

}  // namespace kalvora
