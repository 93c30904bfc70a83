// Listing a node's relatives, and changing them.
#include "core/util/u_hierarchy.hpp"

#include <algorithm>

#include "core/util/missing_node.hpp"
#include "engine/scene/scene.hpp"

namespace kalvora::W {

namespace U_Hierarchy {
namespace {

constexpr std::size_t kMostLevels = 100;

void AppendTree(Node& node, Nodes& nodes) {
  nodes.push_back(&node);
  for (Node* son : node.Children()) AppendTree(*son, nodes);
}

}  // namespace

Nodes GetSonS(Node* node, bool withSelf) {
  if (IsMissing(node)) return {};
  Nodes sons = node->Children();
  if (withSelf) sons.insert(sons.begin(), node);
  return sons;
}

Nodes GetChildren(Node* node, bool withSelf) {
  if (IsMissing(node)) return {};
  Nodes children;
  AppendTree(*node, children);
  if (!withSelf) std::erase(children, node);
  return children;
}

Nodes GetChildren_Recursion(Node* node) { return GetChildren(node); }

Nodes GetBrotherS(Node* node, bool withSelf) {
  if (IsMissing(node)) return {};
  if (!node->parent()) {
    Log::Error("w没有父物体，用此方法必须有父物体");
    return {};
  }
  Nodes brothers = node->parent()->Children();
  if (!withSelf) std::erase(brothers, node);
  return brothers;
}

Nodes GetSameNameBrotherS(Node* node, bool sameName, bool withSelf) {
  Nodes brothers = GetBrotherS(node, withSelf);
  if (sameName)
    std::erase_if(brothers, [node](Node* other) { return other->name() != node->name(); });
  return brothers;
}

Nodes GetAllParent(Node* node) {
  if (IsMissing(node)) return {};
  Nodes line;
  for (; node && line.size() < kMostLevels; node = node->parent()) line.push_back(node);
  return line;
}

int GetActiveSon(Node* node) {
  return static_cast<int>(std::ranges::count_if(GetSonS(node), &Node::IsActiveInHierarchy));
}

Nodes FindAllActiveTran() {
  Nodes nodes;
  for (const auto& root : Scene::Roots()) AppendTree(*root, nodes);
  std::erase_if(nodes, [](Node* node) { return !node->IsActiveInHierarchy(); });
  for (const Node* node : nodes) Log::Info("{}", node->name());
  return nodes;
}

bool IsSon(Node* node, Node* parent) {
  return IsChild(node, parent) && (node == parent || node->parent() == parent);
}

bool IsChild(Node* node, Node* parent) {
  return !IsMissing(node) && !IsMissing(parent) && node->IsAtOrBelow(*parent);
}

bool IsContainChildren(const Nodes& nodes, Node* node) {
  return std::ranges::find(nodes, node) != nodes.end();
}

void SetParent(Node* node, Node* parent) {
  if (!IsMissing(node)) node->SetParent(parent);
}

void RemoveChildren(Node* node, Node* target) {
  if (IsMissing(node)) return;
  Node* parent = (target ? target : node)->parent();
  for (Node* child : GetChildren(node)) child->SetParent(parent);
}

void InactiveBrother(Node* node, bool activeSelf) {
  for (Node* brother : GetBrotherS(node, true)) brother->SetActive(activeSelf && brother == node);
}

void InActiveSon(Node* node, Node* except) {
  for (Node* son : GetSonS(node)) son->SetActive(son == except);
}

void DestroyAllSon(Node* node) {
  if (!IsMissing(node)) node->DestroyChildren();
}

}  // namespace U_Hierarchy

void U_HierarchyExtern::SetParentAndInitZero(Node* node, Node* parent) {
  if (!node) return Log::Error("传入了空的");
  node->SetParent(parent);
  Transform& transform = node->transform();
  transform.SetLocalPosition({});
  transform.localRotation = 0;
  transform.localScale = {1, 1};
  node->SetActive(true);
}

}  // namespace kalvora::W
