// The App's one T: found in the scene, or else made from a resource and kept across scene loads.
#pragma once

#include "engine/base/app_state.hpp"
#include "engine/scene/scene.hpp"
#include "engine/templates/template.hpp"

namespace kalvora {

// The resource has a T on its root.
template <class T>
T& ResourceSingleton(std::string_view resource) {
  struct Registration {
    Ref<T> instance;
  };
  Ref<T>& instance = AppState<Registration>().instance;
  if (!instance) instance = Scene::FindFirst<T>();
  if (!instance) {
    Node& holder = Instantiate(resource);
    holder.KeepAcrossScenes();
    instance = holder.Get<T>();
  }
  return *instance;
}

}  // namespace kalvora
