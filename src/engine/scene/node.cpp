/*
 * Keeps the tree of nodes and the activity that flows down it. Creating, destroying, switching or
 * moving a node ends in RefreshActivity, which updates the subtree before its components react.
 * Ownership passes between a parent's list, the scene's roots and, after Destroy, the SceneGraph's
 * list of dead nodes.
 */
#include "engine/scene/node.hpp"

#include <algorithm>

#include "engine/base/app_state.hpp"
#include "engine/scene/scene_graph.hpp"

namespace kalvora {
namespace {

struct Serials {
  std::uint64_t last = 0;
};

// The item must be in the list, as the result of the search is used unchecked. The others keep
// their order.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T& item) {
  const auto place = std::ranges::find(list, &item, &std::unique_ptr<T>::get);
  std::unique_ptr<T> taken = std::move(*place);
  list.erase(place);
  return taken;
}

}  // namespace

Node::Node(std::string name) : serial_(++AppState<Serials>().last), name_(std::move(name)) {}

Node& Node::Create(std::string name, Node* parent) {
  std::unique_ptr<Node> made(new Node(std::move(name)));
  Node& node = *made;
  // Set before the call to Siblings, which picks the list by parent_.
  node.parent_ = parent;
  node.Siblings().push_back(std::move(made));
  // Below a destroyed parent the node is born expired, so it never becomes active and is freed
  // with that parent.
  if (parent && !parent->IsAlive()) node.ExpireTree();
  node.RefreshActivity();
  return node;
}

void Node::Destroy() {
  if (!IsAlive()) return;
  // `parent_` stays, so that the node's place in the world can be read until the frame ends.
  SceneGraph::Current().Bury(Detach());
  // Must precede RefreshActivity, which takes the node for inactive because it is no longer alive.
  ExpireTree();
  RefreshActivity();
}

void Node::DestroyChildren() {
  for (Node* child : Children()) child->Destroy();
}

// Climbs to the root, since a scene load looks at the flag of roots only.
void Node::KeepAcrossScenes() {
  if (parent_) return parent_->KeepAcrossScenes();
  persistent_ = true;
}

void Node::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  RefreshActivity();
}

void Node::SetParent(Node* parent) {
  // Going below itself would cut the node out of the tree as a loop that owns itself.
  if (!IsAlive() || parent == parent_ || (parent && parent->IsAtOrBelow(*this))) return;
  if (parent && !parent->IsAlive()) return Destroy();
  // Detach searches the old parent's list, so it must run before parent_ changes.
  std::unique_ptr<Node> self = Detach();
  parent_ = parent;
  Siblings().push_back(std::move(self));
  RefreshActivity();
}

bool Node::IsAtOrBelow(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsAtOrBelow(ancestor));
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

void Node::MoveToFront() {
  if (IsAlive()) Siblings().push_back(Detach());
}

Node* Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    // With two children "a" of which only the second has a "b", "a/b" fails in the first and goes
    // on to the second.
    if (Node* match = child->Find(path.substr(slash + 1))) return match;
  }
  return nullptr;
}

// Breadth first: the queue takes in one level after another, so a match among the children wins
// over one among the grandchildren. The index stays good when the queue reallocates.
Node* Node::FindBelow(std::string_view name) const {
  std::vector<Node*> queue = Children();
  for (std::size_t next = 0; next < queue.size(); ++next) {
    Node* node = queue[next];
    if (node->name_ == name) return node;
    for (const auto& child : node->children_) queue.push_back(child.get());
  }
  return nullptr;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  component->node_ = this;
  // On a destroyed node the component expires at once, so the Refresh in Add does not create it.
  if (!IsAlive()) component->Expire();
  return *components_.emplace_back(std::move(component));
}

std::unique_ptr<Component> Node::Release(const Component& component) {
  return TakeOut(components_, component);
}

Node::List& Node::Siblings() const {
  return parent_ ? parent_->children_ : SceneGraph::Current().roots_;
}

std::unique_ptr<Node> Node::Detach() { return TakeOut(Siblings(), *this); }

void Node::ExpireTree() {
  Expire();
  for (const auto& component : components_) component->Expire();
  for (const auto& child : children_) child->ExpireTree();
}

void Node::RefreshActivity() {
  // The whole tree changes before any component hears of it, as their steps may change it again.
  std::vector<Component*> affected;
  PropagateActivity(affected);
  // The pointers outlast the loop, as a component destroyed by an earlier Refresh keeps its memory
  // until FinishDestructions.
  for (Component* component : affected) component->Refresh();
}

void Node::PropagateActivity(std::vector<Component*>& affected) {
  const bool active = IsAlive() && active_ && (!parent_ || parent_->activeInHierarchy_);
  // A child depends on its own state and its parent's, so below an unchanged node there is nothing
  // to do. If a node goes inactive whose child was already switched off, that child's components
  // hear nothing.
  if (activeInHierarchy_ == active) return;
  activeInHierarchy_ = active;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->PropagateActivity(affected);
}

}  // namespace kalvora
