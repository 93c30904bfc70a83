// A piece of behaviour on a node. The frame loop calls its steps; a subclass overrides those it
// needs.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/object.hpp"
#include "engine/time/routine.hpp"

namespace kalvora {

class Binder;
class Node;
class Transform;

class Component : public Object {
 public:
  // Not to be used in a constructor: the component has no node yet.
  Node& node() const { return *node_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, created, and on a node that is active in the hierarchy.
  bool IsRunning() const { return running_; }

  // Takes the component off its node; see Node::Destroy for the timing.
  void Destroy();

  // Runs the routine up to its first wait. It ends at the latest when the node is deactivated or
  // the component destroyed, and does not start on an inactive node.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  // Takes attributes and links from the template, when all its nodes exist and before OnCreate.
  virtual void Bind(Binder&) {}
  // Once, when the node is first active.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, in the frame of the first OnEnable and before the first Update.
  virtual void Start() {}
  virtual void OnDisable() {}
  // At the end of the frame of the destruction, if OnCreate has run. Refs to this component and to
  // all that was destroyed with it already read null.
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class SceneGraph;
  friend class TemplateBuilder;

  enum Step : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

  // The defaults sign off, so that a step costs nothing where it is not overridden.
  virtual void FixedUpdate() { unusedSteps_ |= kFixedUpdate; }
  virtual void Update() { unusedSteps_ |= kUpdate; }
  virtual void LateUpdate() { unusedSteps_ |= kLateUpdate; }

  // Runs whichever of OnCreate, OnEnable and OnDisable the present state calls for.
  void Refresh();

  Node* node_ = nullptr;
  std::vector<RoutineHandle> routines_;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  std::uint8_t unusedSteps_ = 0;
};

}  // namespace kalvora
