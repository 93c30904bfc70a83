// A keyframe clip, bound to the nodes that it moves. docs/templates.md describes how it is written.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/ease.hpp"
#include "engine/base/math.hpp"
#include "engine/base/object.hpp"

namespace kalvora {

class Node;
struct XmlElement;

struct Keyframe {
  float time = 0;
  Vec2 value;                // A property that is one number has it in both halves.
  Ease ease = Ease::Linear;  // Of the way from the key before.
};

// One property of one node over time.
struct Track {
  Owner target;
  std::function<void(Vec2)> set;
  std::vector<Keyframe> keys;  // In order of time; at least one.
  bool stepped = false;        // The value jumps at each key.

  Vec2 ValueAt(float time) const;
};

struct Clip {
  // Reads a <clip>, whose tracks name nodes at or below `root`.
  static Clip Read(const XmlElement& element, Node& root);

  void Pose(float time) const;

  std::string name;
  std::string next;  // The clip that follows, if any.
  float seconds = 0;
  bool loop = false;
  std::vector<Track> tracks;
};

}  // namespace kalvora
