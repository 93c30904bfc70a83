/*
 * Holds the geometry that the derived layouts share: which children take part, what room the
 * padding leaves and where aligned content starts. A derived class works out starts and lengths on
 * one axis at a time and hands them to Place. Starts count from the left or the top, and Place
 * turns them into local space, where y grows upward.
 */
#include "engine/ui/layout_group.hpp"

#include "engine/templates/binder.hpp"
#include "engine/templates/spot.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/surfaces.hpp"

namespace kalvora {

void LayoutGroup::Bind(Binder& binder) {
  binder.Read("padding", padding_);
  if (Spot spot; binder.Read("align", spot)) align_ = spot.fraction;
}

std::vector<Node*> LayoutGroup::Members() const {
  std::vector<Node*> members = node().Children();
  std::erase_if(members, [](const Node* child) {
    const LayoutElement* element = FirstRunning<LayoutElement>(*child);
    return !child->IsActive() || (element && element->ignore);
  });
  return members;
}

float LayoutGroup::Room(Axis axis) const {
  return std::max(Along(transform().Size(), axis) - Padding(axis), 0.0f);
}

float LayoutGroup::AlignedStart(Axis axis, float length) const {
  // Centred content of 200 in a room of 300 starts at 50. Content longer than the room gets a
  // negative start when centred and overhangs on both sides.
  return (Room(axis) - length) * (axis == Axis::x ? align_.x : 1 - align_.y);
}

void LayoutGroup::Place(Node& member, Axis axis, float start, float length) const {
  // The size comes first, since the position is that of the pivot within it.
  SetLength(member, axis, length);
  const Rect rect = transform().LocalRect();
  const float low = axis == Axis::x ? rect.min.x + padding_.left + start
                                    : rect.Max().y - padding_.top - start - length;
  Transform& place = member.transform();
  Vec2 position = place.LocalPosition();
  Along(position, axis) = low + length * Along(place.pivot, axis);
  place.SetLocalPosition(position);
}

float LayoutGroup::Padding(Axis axis) const {
  return axis == Axis::x ? padding_.left + padding_.right : padding_.top + padding_.bottom;
}

}  // namespace kalvora
