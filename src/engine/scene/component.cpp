/*
 * Leads a component through its life. Changes to its enabled flag, its own life or its node's
 * activity end in Refresh, which compares the present state with created_ and running_ and calls
 * the callbacks that are due.
 */
#include "engine/scene/component.hpp"

#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_graph.hpp"

namespace kalvora {

Transform& Component::transform() const { return node_->transform(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before OnCreate the flag is only stored; the Refresh on activation reads it.
  if (created_) Refresh();
}

void Component::Destroy() {
  if (!IsAlive()) return;
  // Expires first, so that Refresh finds the component dead and runs OnDisable if it was running.
  Expire();
  SceneGraph::Current().Bury(node_->Release(*this));
  Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsAlive() || !node_->IsActiveInHierarchy()) {
    Log::Warning("A routine cannot start on the inactive node {}", node_->name());
    return {};
  }
  std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  // Listed before it runs, as its first steps may already deactivate the node.
  const RoutineHandle handle = routines_.emplace_back(std::move(routine));
  Routines::Begin(handle);
  return handle;
}

void Component::StopAllRoutines() {
  for (RoutineHandle& handle : std::exchange(routines_, {})) handle.Stop();
}

void Component::Refresh() {
  const auto isLive = [this] { return IsAlive() && node_->IsActiveInHierarchy(); };
  if (!isLive()) StopAllRoutines();
  if (!created_ && isLive()) {
    created_ = true;
    OnCreate();
  }

  // Asked anew, as OnCreate may have disabled or destroyed the component.
  const bool shouldRun = created_ && enabled_ && isLive();
  if (running_ == shouldRun) return;
  // Set before the callbacks, so that a Refresh from within one sees the new state.
  running_ = shouldRun;
  if (!running_) return OnDisable();
  if (!started_) SceneGraph::Current().QueueStart(*this);
  OnEnable();
}

}  // namespace kalvora
