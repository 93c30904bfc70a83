// The toolkit's own walk over the tree, which drawing and the hit test share.
#pragma once

#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"

namespace kalvora {

// Calls `visit` for each running component of the node that is a T.
template <class T, class Visit>
void ForEachRunning(const Node& node, Visit visit) {
  // By index, as a visit may add and remove components.
  for (std::size_t i = 0; i < node.components().size(); ++i) {
    Component* component = node.components()[i].get();
    if (!component->IsRunning()) continue;
    if (T* match = dynamic_cast<T*>(component)) visit(*match);
  }
}

template <class T>
T* FirstRunning(const Node& node) {
  for (const auto& component : node.components()) {
    if (!component->IsRunning()) continue;
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

// Whether decorations count.
enum class Purpose { Drawing, Hitting };

// The node's surface, from its parent's.
Surface Enter(const Node& node, Surface surface, Purpose purpose);
// The same, from the root of the scene.
Surface SurfaceOf(const Node& node, Purpose purpose);

// Whether a child is walked with its parent: a nested canvas has a turn of its own.
inline bool SharesCanvas(const Node& child) {
  return child.IsActive() && !FirstRunning<Canvas>(child);
}

}  // namespace kalvora
