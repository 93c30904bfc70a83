/*
 * Runs the components' steps, finishes destructions and changes scenes. Component::Refresh queues
 * a newly enabled component, RunStart enters it in the three step lists, and Run walks one of
 * these. What is destroyed waits in the dead lists until FinishDestructions has called OnDestroy
 * and frees it.
 */
#include "engine/scene/scene_graph.hpp"

#include "engine/base/app_state.hpp"
#include "engine/templates/template_builder.hpp"

namespace kalvora {

SceneGraph& SceneGraph::Current() { return AppState<SceneGraph>(); }

void SceneGraph::RunStart() {
  // By index, as a Start may make more components.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i];
    // A component enabled, disabled and enabled again before its turn is queued twice, and
    // started_ stops the second entry. One that is off now is dropped, and its next enabling
    // queues it again.
    if (!component || !component->running_ || component->started_) continue;
    component->started_ = true;
    fixedUpdating_.emplace_back(component);
    updating_.emplace_back(component);
    lateUpdating_.emplace_back(component);
    component->Start();
  }
  unstarted_.clear();
}

void SceneGraph::RunFixedUpdate() {
  Run(fixedUpdating_, Component::kFixedUpdate, &Component::FixedUpdate);
}

void SceneGraph::RunUpdate() { Run(updating_, Component::kUpdate, &Component::Update); }

void SceneGraph::RunLateUpdate() {
  Run(lateUpdating_, Component::kLateUpdate, &Component::LateUpdate);
}

void SceneGraph::Run(Members& members, Component::Step step, void (Component::*method)()) {
  // The default Update sets bit 2 in unusedSteps_, so a component that does not override it is
  // called once and dropped at the next RunUpdate.
  std::erase_if(members, [step](const Ref<Component>& component) {
    return !component || (component->unusedSteps_ & step);
  });
  for (Component* component : members) {
    // Checked at each turn, as an earlier component's step may have destroyed or disabled this
    // one.
    if (component && component->running_) (component->*method)();
  }
}

void SceneGraph::EndFrame() {
  FinishDestructions();
  if (!requestedScene_) return;

  // The request is cleared before the scene goes, so a Load called during the change is kept for
  // the next EndFrame.
  sceneName_ = *std::exchange(requestedScene_, std::nullopt);
  DestroyRoots(false);
  TemplateBuilder::BuildScene("Scenes/" + sceneName_);
}

void SceneGraph::Clear() {
  // The scene goes first: its components still talk to the persistent ones as they leave.
  DestroyRoots(false);
  while (!roots_.empty()) DestroyRoots(true);
}

void SceneGraph::DestroyRoots(bool persistentToo) {
  // Gathered first, because Destroy takes each node out of roots_.
  std::vector<Node*> leaving;
  for (const auto& root : roots_) {
    if (persistentToo || !root->persistent_) leaving.push_back(root.get());
  }
  for (Node* root : leaving) root->Destroy();
  FinishDestructions();
}

void SceneGraph::NotifyDestroyed(Component& component) {
  // Clearing created_ makes OnDestroy run at most once, and not at all without an OnCreate.
  if (std::exchange(component.created_, false)) component.OnDestroy();
}

void SceneGraph::NotifyDestroyed(const Node& node) {
  // By index, as an OnDestroy may add to the lists being walked.
  for (std::size_t i = 0; i < node.components_.size(); ++i) NotifyDestroyed(*node.components_[i]);
  for (int i = 0; i < node.ChildCount(); ++i) NotifyDestroyed(node.Child(i));
}

void SceneGraph::FinishDestructions() {
  // An OnDestroy may destroy more, so no memory goes until all have run.
  std::size_t component = 0;
  std::size_t node = 0;
  // One entry a round, components first: if the first dead node's OnDestroy destroys a component
  // elsewhere, that one is told before the second node.
  while (component < deadComponents_.size() || node < deadNodes_.size()) {
    if (component < deadComponents_.size()) {
      NotifyDestroyed(*deadComponents_[component++]);
    } else {
      NotifyDestroyed(*deadNodes_[node++]);
    }
  }
  deadComponents_.clear();
  deadNodes_.clear();
}

}  // namespace kalvora
