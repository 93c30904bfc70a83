/*
 * Turns a <clip> element into tracks and poses them at a given time. Each track gets a target,
 * sorted keys and a function that writes one property. These functions capture the node's parts
 * and resting values, not the track itself, so clips can be moved after reading. Posing looks up
 * each track's value and skips the tracks whose target is gone.
 */
#include "engine/animation/clip.hpp"

#include <algorithm>

#include "engine/animation/fadeable.hpp"
#include "engine/resources/xml.hpp"
#include "engine/scene/node.hpp"
#include "engine/templates/attributes.hpp"

namespace kalvora {
namespace {

bool ParseKeyValue(std::string_view text, Vec2& value) {
  bool flag = false;
  if (!ParseAttribute(text, flag)) return ParseAttribute(text, value);
  value = flag ? Vec2{1, 1} : Vec2{};
  return true;
}

// "time: value", then perhaps an ease.
bool ParseKey(std::string_view text, Keyframe& key) {
  const auto halves = Split(text, ':');
  if (halves.size() != 2) return false;
  std::string_view value = Trim(halves[1]);
  const std::size_t gap = value.rfind(' ');
  // The last word is an ease only if it parses as one: "1 OutBack" is split, while "12 0" stays
  // whole as a value.
  if (gap != std::string_view::npos && ParseAttribute(value.substr(gap + 1), key.ease)) {
    value = Trim(value.substr(0, gap));
  }
  return ParseAttribute(halves[0], key.time) && ParseKeyValue(value, key.value);
}

std::vector<Keyframe> ReadKeys(Attributes& attributes) {
  std::string list;
  Ease ease = Ease::Linear;
  attributes.Require("keys", list);
  attributes.Read("ease", ease);

  std::vector<Keyframe> keys;
  for (const std::string_view text : Split(list, ',')) {
    Keyframe key{.ease = ease};
    if (!ParseKey(text, key)) attributes.Fail(fmt::format("cannot use the key \"{}\"", Trim(text)));
    // The first key is compared with 0, so negative times are refused. Equal times are allowed and
    // make a jump: with "0: 0, 0.5: 1, 0.5: 0" the value nears 1 and is 0 from 0.5 on.
    if (key.time < (keys.empty() ? 0 : keys.back().time))
      attributes.Fail("the keys go back in time");
    keys.push_back(key);
  }
  return keys;
}

Node& ReadNode(Attributes& attributes, Node& root) {
  std::string path = ".";
  attributes.Read("node", path);
  Node* node = &root;
  for (const std::string_view name : Split(path, '/')) {
    if (name != ".") node = node->FindBelow(name);
    if (!node) attributes.Fail("no node " + path);
  }
  return *node;
}

// The last one, so that a group which follows the node's own picture fades the whole.
Component* FindFadeable(const Node& node) {
  Component* found = nullptr;
  for (const auto& component : node.components()) {
    if (dynamic_cast<Fadeable*>(component.get())) found = component.get();
  }
  return found;
}

Track ReadTrack(const XmlElement& element, Node& root) {
  Attributes attributes(element);
  Node& node = ReadNode(attributes, root);
  Track track{.target = &node, .keys = ReadKeys(attributes)};
  attributes.CheckAllRead();

  Transform& place = node.transform();
  if (element.name == "position") {
    // The resting value is taken once, at reading, and the setter assigns instead of adding up. A
    // key of 12 on a rest of 100 gives 112 however often the clip plays.
    track.set = [&place, rest = place.anchoredPosition](Vec2 value) {
      place.anchoredPosition = rest + value;
    };
  } else if (element.name == "scale") {
    track.set = [&place, rest = place.localScale](Vec2 value) { place.localScale = rest * value; };
  } else if (element.name == "rotation") {
    track.set = [&place, rest = place.localRotation](Vec2 value) {
      place.localRotation = rest + value.x;
    };
  } else if (element.name == "active") {
    track.set = [&node](Vec2 value) { node.SetActive(value.x != 0); };
    // A blend from true to false would be above 0, and so active, until the very end.
    track.stepped = true;
  } else if (element.name == "alpha") {
    Component* component = FindFadeable(node);
    if (!component) element.Fail("the node " + node.name() + " has nothing that fades");
    // The setter keeps a pointer to the component, so the component, not its node, must be what
    // Pose checks.
    track.target = component;
    track.set = [fadeable = dynamic_cast<Fadeable*>(component)](Vec2 value) {
      // Eases such as OutBack overshoot, which would leave the range of an opacity.
      fadeable->SetAlpha(Clamp01(value.x));
    };
  } else {
    element.Fail("no such track");
  }
  return track;
}

}  // namespace

Vec2 Track::ValueAt(float time) const {
  // Finds the first key after `time`, so the span divided by below is never 0. For "0: 0.6, 0.3: 1
  // OutBack" at 0.15 the share is 0.5, which OutBack turns into about 1.088, giving about 1.035.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return next->value;
  const Keyframe& last = *std::prev(next);
  if (next == keys.end() || stepped) return last.value;
  const float share = (time - last.time) / (next->time - last.time);
  return Lerp(last.value, next->value, Eased(next->ease, share));
}

Clip Clip::Read(const XmlElement& element, Node& root) {
  if (element.name != "clip") element.Fail("expected <clip>");
  Clip clip;
  for (const XmlElement& inner : element.children) {
    const Track& track = clip.tracks.emplace_back(ReadTrack(inner, root));
    clip.seconds = std::max(clip.seconds, track.keys.back().time);
  }

  Attributes attributes(element);
  attributes.Require("name", clip.name);
  attributes.Read("next", clip.next);
  attributes.Read("loop", clip.loop);
  // Read after the tracks, so that the end of the longest one stands unless the attribute replaces
  // it.
  attributes.Read("seconds", clip.seconds);
  attributes.CheckAllRead();
  return clip;
}

void Clip::Pose(float time) const {
  for (const Track& track : tracks) {
    if (track.target) track.set(track.ValueAt(time));
  }
}

}  // namespace kalvora
