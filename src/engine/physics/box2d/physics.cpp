/*
 * Runs the Box2D world that the bodies of an app share. A step drops bodies that no longer run,
 * reads what the game changed, simulates unless everything is at rest, writes the results back and
 * then tells listeners about contacts. Touches are collected while Box2D works and reported only
 * afterwards, so contact listeners run outside the solver.
 */
#include "engine/physics/physics.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/app_state.hpp"
#include "engine/physics/box2d/simulated_body.hpp"

namespace kalvora {
namespace {

constexpr int kVelocityIterations = 8;
// A row that a merge has wedged between the walls needs many to work itself free. The solver stops
// early when nothing overlaps, so they cost little otherwise.
constexpr int kPositionIterations = 20;

class World final : b2ContactListener {
 public:
  World() { world_.SetContactListener(this); }

  // Held by pointer because Box2D stores the address of each one, which must survive growth of the
  // vector.
  void Add(Body& body) { bodies_.push_back(std::make_unique<SimulatedBody>(body, nextId_++)); }
  bool IsAtRest() const { return atRest_; }

  void Step(float seconds) {
    const bool removed = RemoveStopped();
    const bool disturbed = ReadBodies();
    // A removal forces a simulated step, which rebuilds both touch lists and so drops pointers to
    // the erased bodies. A non-empty begun_ forces one too, or the same touches would be reported
    // as beginning again.
    atRest_ = !removed && !disturbed && begun_.empty() &&
              std::ranges::none_of(bodies_, &SimulatedBody::IsAwake);
    if (!atRest_) Simulate(seconds);
    Report();
  }

 private:
  struct Touch {
    const SimulatedBody* a;
    const SimulatedBody* b;
    int pointCount;
  };

  static Touch TouchOf(b2Contact& contact) {
    return {&SimulatedBody::Of(*contact.GetFixtureA()->GetBody()),
            &SimulatedBody::Of(*contact.GetFixtureB()->GetBody()),
            contact.GetManifold()->pointCount};
  }

  // Box2D itself wakes what a destroyed body touched.
  bool RemoveStopped() {
    return 0 < std::erase_if(bodies_, [this](const auto& body) {
             if (body->IsRunning()) return false;
             body->Leave(world_);
             return true;
           });
  }

  bool ReadBodies() {
    // Made anew for each pass, as a parent may have moved since the last one.
    ParentSpace space;
    bool disturbed = false;
    // The |= does not stop at the first true, so each body is read.
    for (const auto& body : bodies_) disturbed |= body->Read(world_, space);
    if (!disturbed) return false;
    for (b2Body* twin = world_.GetBodyList(); twin; twin = twin->GetNext()) twin->SetAwake(true);
    return true;
  }

  void Simulate(float seconds) {
    begun_.clear();
    begunContacts_.clear();
    for (const auto& body : bodies_) body->Prepare(seconds);
    world_.Step(seconds, kVelocityIterations, kPositionIterations);
    ParentSpace space;
    for (const auto& body : bodies_) body->Write(space);

    lasting_.clear();
    // Sorted for the binary search, which keeps a touch that began in this step from also counting
    // as lasting.
    std::ranges::sort(begunContacts_);
    for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
      if (!contact->IsTouching() || std::ranges::binary_search(begunContacts_, contact)) continue;
      lasting_.push_back(TouchOf(*contact));
    }
  }

  void BeginContact(b2Contact* contact) override {
    const Touch& touch = begun_.emplace_back(TouchOf(*contact));
    // Runs before the solver uses the manifold. Either side may hold the remembered load, so both
    // are asked.
    touch.a->RestoreLoad(*touch.b, *contact->GetManifold());
    touch.b->RestoreLoad(*touch.a, *contact->GetManifold());
    begunContacts_.push_back(contact);
  }

  // Listeners cannot upset the lists: bodies leave and enter the world only before a step.
  void Report() const {
    const auto report = [](const std::vector<Touch>& touches, bool begins) {
      for (const auto& [a, b, pointCount] : touches) {
        a->Hear(*b, pointCount, begins);
        b->Hear(*a, pointCount, begins);
      }
    };
    report(begun_, true);
    report(lasting_, false);
  }

  b2World world_{{0, Physics::kGravity}};
  std::vector<std::unique_ptr<SimulatedBody>> bodies_;
  std::vector<Touch> begun_;
  std::vector<Touch> lasting_;  // Holds on from the last simulated step while everything sleeps.
  std::vector<b2Contact*> begunContacts_;
  // Counts up without reuse, so a load remembered for a removed body cannot pass to a newcomer.
  int nextId_ = 0;
  bool atRest_ = true;
};

}  // namespace

void Physics::Add(Body& body) { AppState<World>().Add(body); }

void Physics::Step(float seconds) { AppState<World>().Step(seconds); }

bool Physics::IsAtRest() { return AppState<World>().IsAtRest(); }

}  // namespace kalvora
