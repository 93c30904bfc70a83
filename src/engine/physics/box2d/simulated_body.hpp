// A Body's counterpart in Box2D. The game changes the component and its node freely; before a step
// this takes over whatever has changed, and after it writes the result back.
#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>

#include <vector>

#include "engine/physics/body.hpp"
#include "engine/physics/contact.hpp"

namespace kalvora {

// The space of a node's parent. Fruits share theirs, so it is worked out once for a run of them.
class ParentSpace {
 public:
  void MoveTo(const Node* parent);

  Affine toWorld;
  Affine fromWorld;
  float rotation = 0;
  Vec2 scale{1, 1};

 private:
  const Node* parent_ = nullptr;
};

class SimulatedBody {
 public:
  SimulatedBody(Body& body, int id) : body_(&body), id_(id) {}

  static SimulatedBody& Of(b2Body& twin);

  bool IsRunning() const { return body_ && body_->IsRunning(); }
  bool IsAwake() const { return twin_->IsAwake(); }

  // Answers whether a shape has come, gone or been moved, which may take a sleeper's support away.
  bool Read(b2World& world, ParentSpace& space);
  // Just before and after the step.
  void Prepare(float seconds);
  void Write(ParentSpace& space);
  void Leave(b2World& world);

  // Gives a contact that begins the load which it bore before this body's shapes were taken away.
  void RestoreLoad(const SimulatedBody& other, b2Manifold& manifold) const;

  void Hear(const SimulatedBody& other, int pointCount, bool begins) const;

 private:
  // Where the node was last seen, in the world.
  struct Placement {
    Vec2 position;
    float degrees = 0;
    Vec2 scale;
  };

  // The impulses of a contact. The solver needs many steps to find those of a tall pile, which
  // would sag and bounce after every pause if it had to start from nothing.
  struct Load {
    int otherId;
    float normal;
    float tangent;
  };

  void RememberLoads();
  Placement Locate(const ParentSpace& space) const;
  void Enter(b2World& world, const Placement& placement);
  void ApplyPlacement();
  void ApplyShapes();
  void ApplySettings();
  void ApplyMass();
  void ApplyMaterial();

  Ref<Body> body_;
  int id_;
  b2Body* twin_ = nullptr;
  std::vector<Load> loads_;
  std::vector<Contact::Listener> listeners_;
  Placement placement_;
  PhysicsMaterial material_;
  bool wasAwake_ = false;
};

}  // namespace kalvora
