/*
 * Puts the members one after another along one axis and aligns each by itself across it.
 * ContentLength says what the line would like, and LayOut then fits the members into the room that
 * the node really has. A flexible member counts with its wished length in the first, but with none
 * in the second, where it lives on what is left over.
 */
#include "engine/ui/line_layout.hpp"

#include "engine/templates/binder.hpp"

namespace kalvora {
namespace {

// Along the line a flexible member has no length but its share of what the others leave.
LayoutWish WishAlong(const Node& member, Axis direction) {
  const LayoutWish wish = WishOf(member, direction);
  return wish.flexible > 0 ? LayoutWish{.flexible = wish.flexible} : wish;
}

}  // namespace

void LineLayout::Bind(Binder& binder) {
  LayoutGroup::Bind(binder);
  binder.Read("spacing", spacing_);
  binder.Read("stretch", stretch_);
}

float LineLayout::ContentLength(Axis axis) const {
  const std::vector<Node*> members = Members();
  float longest = 0;
  // Each member adds one spacing, which is one too many: three of 10 with a spacing of 5 make -5 +
  // 45 = 40.
  float sum = members.empty() ? 0 : -spacing_;
  for (const Node* member : members) {
    const float length = WishOf(*member, axis).length;
    longest = std::max(longest, length);
    sum += length + spacing_;
  }
  return axis == direction_ ? sum : longest;
}

void LineLayout::LayOut(Axis axis) {
  if (axis == direction_) return ArrangeAlong();
  ArrangeAcross(axis);
}

void LineLayout::ArrangeAlong() {
  const std::vector<Node*> members = Members();
  std::vector<LayoutWish> wishes;
  float wanted = -spacing_;
  float yielding = 0;
  float flexible = 0;
  for (const Node* member : members) {
    const LayoutWish& wish = wishes.emplace_back(WishAlong(*member, direction_));
    wanted += wish.length + spacing_;
    yielding += wish.yields ? wish.length : 0;
    flexible += wish.flexible;
  }

  const float spare = Room(direction_) - wanted;
  // With room for 100, 130 wanted and 60 of it yielding, shrink is 0.5 and the yielding members
  // get half their length. At 1 they are down to nothing and the rest overhangs.
  const float shrink = spare < 0 && yielding > 0 ? Clamp01(-spare / yielding) : 0;
  const float share = spare > 0 && flexible > 0 ? spare / flexible : 0;
  // The length that the line really takes. It equals the room once members have shrunk or spread
  // enough, so the alignment shows only when they cannot.
  float start = AlignedStart(direction_, wanted - yielding * shrink + flexible * share);
  for (std::size_t i = 0; i < members.size(); ++i) {
    const LayoutWish& wish = wishes[i];
    const float length = wish.length * (wish.yields ? 1 - shrink : 1) + wish.flexible * share;
    Place(*members[i], direction_, start, length);
    start += length + spacing_;
  }
}

void LineLayout::ArrangeAcross(Axis axis) {
  for (Node* member : Members()) {
    const LayoutWish wish = WishOf(*member, axis);
    const float length = stretch_ || wish.yields ? Room(axis) : wish.length;
    Place(*member, axis, AlignedStart(axis, length), length);
  }
}

}  // namespace kalvora
