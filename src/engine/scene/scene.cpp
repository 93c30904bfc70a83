/*
 * Gives the game its access to the current SceneGraph: the calls forward to it or search its roots
 * depth first. Load only notes the name, so the present scene stays until the frame ends.
 */
#include "engine/scene/scene.hpp"

#include "engine/scene/scene_graph.hpp"

namespace kalvora::Scene {
namespace {

Node* FindActive(Node& node, std::string_view name) {
  // Nothing below an inactive node is active in the hierarchy, so the branch is skipped.
  if (!node.IsActiveInHierarchy()) return nullptr;
  if (node.name() == name) return &node;
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (Node* match = FindActive(node.Child(i), name)) return match;
  }
  return nullptr;
}

}  // namespace

void Load(std::string name) { SceneGraph::Current().RequestLoad(std::move(name)); }

const std::string& ActiveName() { return SceneGraph::Current().sceneName(); }

const std::vector<std::unique_ptr<Node>>& Roots() { return SceneGraph::Current().roots(); }

Node* Find(std::string_view name) {
  for (const auto& root : Roots()) {
    if (Node* match = FindActive(*root, name)) return match;
  }
  return nullptr;
}

}  // namespace kalvora::Scene
