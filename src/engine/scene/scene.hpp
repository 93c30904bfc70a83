// The loaded scene: finding things in it, and loading another. A scene is a template in
// resources/Scenes whose root's children become the scene's roots.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.hpp"

namespace kalvora::Scene {

// At the end of the frame, destroys all that is not kept across scenes and then builds the scene.
void Load(std::string name);
const std::string& ActiveName();

const std::vector<std::unique_ptr<Node>>& Roots();

// The first active node of that name, depth first.
Node* Find(std::string_view name);

// The first T on an active node.
template <class T>
T* FindFirst() {
  for (const auto& root : Roots()) {
    if (T* match = root->GetInChildren<T>()) return match;
  }
  return nullptr;
}

}  // namespace kalvora::Scene
