// The engine's side of the scene: it owns the nodes and runs their components' steps for the
// frame loop. The game uses scene.hpp instead.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.hpp"

namespace kalvora {

class SceneGraph {
 public:
  static SceneGraph& Current();

  const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }
  const std::string& sceneName() const { return sceneName_; }

  void RequestLoad(std::string name) { requestedScene_ = std::move(name); }
  void QueueStart(Component& component) { unstarted_.emplace_back(&component); }
  void Bury(std::unique_ptr<Node> node) { deadNodes_.push_back(std::move(node)); }
  void Bury(std::unique_ptr<Component> component) {
    deadComponents_.push_back(std::move(component));
  }

  // Each step runs over the components in the order in which they started.
  void RunStart();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();

  // Finishes this frame's destructions and loads the scene that was asked for.
  void EndFrame();
  // Destroys everything, also what is kept across scenes.
  void Clear();

 private:
  friend class Node;

  using Members = std::vector<Ref<Component>>;

  static void Run(Members& members, Component::Step step, void (Component::*method)());
  static void NotifyDestroyed(Component& component);
  static void NotifyDestroyed(const Node& node);
  void DestroyRoots(bool persistentToo);
  void FinishDestructions();

  Node::List roots_;
  Node::List deadNodes_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  Members unstarted_;
  Members fixedUpdating_;
  Members updating_;
  Members lateUpdating_;
  std::string sceneName_;
  std::optional<std::string> requestedScene_;
};

}  // namespace kalvora
