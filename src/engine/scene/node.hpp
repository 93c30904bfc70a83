// A named place in the scene's tree, with a transform and components. The scene owns all nodes;
// everybody else holds a Ref.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"

namespace kalvora {

// Which nodes a search looks at.
enum class Among { Active, All };

class Node final : public Object {
 public:
  // An empty, active node: the last child of `parent`, or a root of the scene.
  static Node& Create(std::string name, Node* parent = nullptr);

  // The node and all below it leave the tree, run OnDisable and read null through a Ref at once.
  // OnDestroy and the memory wait for the end of the frame.
  void Destroy();
  void DestroyChildren();

  // Lets the tree that this node is in survive scene loads.
  void KeepAcrossScenes();

  // No other node of the App ever has the same, whereas addresses are used again.
  std::uint64_t serial() const { return serial_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool IsActive() const { return active_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Node* parent() const { return parent_; }
  // Keeps the local placement. A node cannot go below itself.
  void SetParent(Node* parent);
  bool IsAtOrBelow(const Node& ancestor) const;

  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  // A copy of the list, so the tree may change while it is walked.
  std::vector<Node*> Children() const;

  // Later siblings are drawn over earlier ones.
  void MoveToFront();

  // Follows child names joined by "/". Finds inactive nodes too.
  Node* Find(std::string_view path) const;
  // The nearest node of that name anywhere below this one, active or not.
  Node* FindBelow(std::string_view name) const;

  // On an active node the component's OnCreate and OnEnable run before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    Component& component = Attach(std::make_unique<T>(std::forward<Args>(args)...));
    component.Refresh();
    return static_cast<T&>(component);
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // The first component that is a T, which may be any class or interface.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  // The first T on this node or below it, depth first.
  template <class T>
  T* GetInChildren(Among among = Among::Active) const {
    if (among == Among::Active && !activeInHierarchy_) return nullptr;
    if (T* match = Get<T>()) return match;
    for (const auto& child : children_) {
      if (T* match = child->GetInChildren<T>(among)) return match;
    }
    return nullptr;
  }

  // The nearest T on this node or above it.
  template <class T>
  T* GetInParents() const {
    if (T* match = Get<T>()) return match;
    return parent_ ? parent_->GetInParents<T>() : nullptr;
  }

 private:
  friend class Component;
  friend class SceneGraph;
  friend class TemplateBuilder;

  using List = std::vector<std::unique_ptr<Node>>;

  explicit Node(std::string name);

  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Component> Release(const Component& component);
  List& Siblings() const;
  std::unique_ptr<Node> Detach();
  void ExpireTree();
  void RefreshActivity();
  void PropagateActivity(std::vector<Component*>& affected);

  std::uint64_t serial_;
  std::string name_;
  Transform transform_{*this};
  Node* parent_ = nullptr;
  List children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool activeInHierarchy_ = false;
  bool persistent_ = false;
};

}  // namespace kalvora
