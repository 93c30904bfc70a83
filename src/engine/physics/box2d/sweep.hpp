// Keeps fast bodies from passing through others. Box2D sweeps a body against walls always, but
// against other moving bodies only if it is a bullet, and a crate full of bullets is many times
// slower. So a body is one only for the step in which it would plunge deep into another.
#pragma once

class b2Body;

namespace kalvora {

// To be asked before a step of that length.
bool NeedsSweep(b2Body& body, float seconds);

}  // namespace kalvora
