// The engine's side of the physics. The game uses body.hpp, collider.hpp and contact.hpp instead.
#pragma once

namespace kalvora {

class Body;

namespace Physics {

// Towards greater y, in world units a second squared.
constexpr float kGravity = 9.81f;

// The body takes part from the next step on, until a step finds that it no longer runs.
void Add(Body& body);

// For the frame loop: takes over what the game has changed, simulates, moves the nodes and then
// reports the contacts.
void Step(float seconds);

// Whether the last step had nothing to simulate, as every body was asleep.
bool IsAtRest();

}  // namespace Physics
}  // namespace kalvora
