/*
 * Scrolls content_ within its parent, the viewport, along one axis. The content's own position is
 * the record of where the list stands: Offset measures it, from 0 at the left or top up to Range,
 * and SetOffset shifts it by the difference. During a drag the pointer events place the content
 * while LateUpdate measures its speed. Otherwise LateUpdate moves it by that speed, by what is
 * left of the wheel's travel and by the spring at the ends.
 */
#include "engine/ui/scroll_view.hpp"

#include "engine/templates/binder.hpp"
#include "engine/time/time.hpp"

namespace kalvora {
namespace {

constexpr float kUnitsPerNotch = 160;
constexpr float kMinThumbLength = 48;
constexpr float kRestSpeed = 12;  // Units a second.
constexpr float kRestDistance = 0.5f;
constexpr float kRoundingError = 0.01f;
constexpr float kPullFollow = 0.55f;  // Of the finger's travel, just beyond an end.

// Rates of exponential decay, per second.
constexpr float kCoastRate = 2.6f;
constexpr float kBrakeRate = 30;
constexpr float kSpringRate = 14;
constexpr float kWheelRate = 20;
constexpr float kSpeedSensingRate = 25;

// The share left after that time. Two short frames leave as much as one long one, so the motion
// does not depend on the frame rate. At a rate of 14, a tenth of a second leaves about a quarter.
float Remaining(float rate, float seconds) { return std::exp(-rate * seconds); }

// The distance from the low end of `outer` to that of `inner`, where low is the top or the left.
float LeadingGap(const Rect& outer, const Rect& inner, Axis axis) {
  return axis == Axis::x ? inner.min.x - outer.min.x : outer.Max().y - inner.Max().y;
}

}  // namespace

float ScrollView::Progress() const { return Range() > 0 ? Clamp01(Offset() / Range()) : 0; }

void ScrollView::SetProgress(float progress) {
  // Range depends on the content's size, which may be out of date until the layout has run.
  LayOutNow(node());
  StopMovement();
  SetOffset(Range() * Clamp01(progress));
}

void ScrollView::Reveal(const Node& item) {
  LayOutNow(node());
  StopMovement();
  Rect rect = item.transform().LocalRect();
  // Carries the rectangle up from parent to parent until it is in the content's space.
  for (const Node* at = &item; at && at != content_; at = at->parent()) {
    rect = at->transform().LocalToParent().MapBounds(rect);
  }
  const float start = LeadingGap(content_->transform().LocalRect(), rect, axis_);
  // The offset at which the item's end meets the view's end. In a view of 100, an item of 50 at
  // 150 gives 100: from 0 the list moves to 100, from 200 back to 150, and from 120 not at all. Of
  // an item longer than the view, the start wins.
  const float showsEnd = start + Along(rect.size, axis_) - ViewLength();
  SetOffset(Clamped(std::min(std::max(Offset(), showsEnd), start)));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  lastOffset_ = Offset();
  // Taken from where the pointer was before this movement, so the OnDrag that follows moves the
  // content by this movement alone and not by the whole threshold.
  grabOffset_ = Offset() - PointerOffset(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  const float wanted = grabOffset_ + PointerOffset(event.position);
  // Beyond an end the content follows less and less, and never by more than the view's length.
  const float pull = (wanted - Clamped(wanted)) * kPullFollow;
  // In a view of 110, a pointer 200 beyond the end gives a pull of 110, and the content follows by
  // 55.
  SetOffset(Clamped(wanted) + pull / (1 + std::abs(pull) / std::max(ViewLength(), 1.0f)));
}

// The speed is kept, for Coast to go on with.
void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnWheel(const PointerEvent& event) {
  velocity_ = 0;
  // New notches add to the travel still to come, and the target is kept in range. At an offset of
  // 100 with no travel left, one notch up aims for -60, is held at 0 and leaves a travel of -100.
  wheelTravel_ = Clamped(Offset() + wheelTravel_ - event.wheel * kUnitsPerNotch) - Offset();
}

void ScrollView::Bind(Binder& binder) {
  if (bool horizontal; binder.Read("horizontal", horizontal) && horizontal) axis_ = Axis::x;
  binder.Link("content", content_);
  binder.LinkOptional("thumb", thumb_);
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

void ScrollView::LateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (!content_ || seconds <= 0) return;
  if (dragging_) {
    // Measured even while the pointer rests, so a finger that stops before it lets go leaves
    // little speed behind.
    const float speed = (Offset() - std::exchange(lastOffset_, Offset())) / seconds;
    velocity_ = Lerp(speed, velocity_, Remaining(kSpeedSensingRate, seconds));
  } else {
    Coast(seconds);
  }
  if (thumb_) ShowThumb();
}

float ScrollView::ViewLength() const {
  return Along(content_->parent()->transform().Size(), axis_);
}

float ScrollView::Range() const {
  return std::max(Along(content_->transform().Size(), axis_) - ViewLength(), 0.0f);
}

float ScrollView::Offset() const {
  Rect rect = content_->transform().LocalRect();
  rect.min += content_->transform().LocalPosition();
  return LeadingGap(rect, content_->parent()->transform().LocalRect(), axis_);
}

float ScrollView::Clamped(float offset) const { return std::clamp(offset, 0.0f, Range()); }

void ScrollView::SetOffset(float offset) {
  const float change = offset - Offset();
  // A greater offset shows what lies further on, so the content goes left, or up.
  Along(content_->transform().anchoredPosition, axis_) += axis_ == Axis::x ? -change : change;
  if (std::abs(change) > kRoundingError) onScrolled();
}

float ScrollView::PointerOffset(Vec2 screenPoint) const {
  // In the viewport's space, so the content keeps up with the pointer at any scale, and with the
  // signs of Offset.
  const Vec2 point = content_->parent()->transform().LocalToWorld().Inverse()(screenPoint);
  return axis_ == Axis::x ? -point.x : point.y;
}

void ScrollView::Coast(float seconds) {
  const float wheelLeft =
      std::abs(wheelTravel_) > kRestDistance ? wheelTravel_ * Remaining(kWheelRate, seconds) : 0;
  // This frame's part of the wheel's travel. Of 160, a twentieth of a second leaves about 59 and
  // moves 101; the last half unit goes in one step.
  const float wheelStep = std::exchange(wheelTravel_, wheelLeft) - wheelLeft;
  const float offset = Offset() + velocity_ * seconds + wheelStep;
  const float beyond = offset - Clamped(offset);

  velocity_ *= Remaining(beyond == 0 ? kCoastRate : kBrakeRate, seconds);
  if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
  const bool springs = std::abs(beyond) > kRestDistance;
  // Any excess shrinks from frame to frame, and one of half a unit or less is dropped, which puts
  // the content exactly on the end.
  SetOffset(Clamped(offset) + (springs ? beyond * Remaining(kSpringRate, seconds) : 0));
}

void ScrollView::ShowThumb() {
  const float range = Range();
  thumb_->SetActive(range > kRestDistance);
  if (!thumb_->IsActive()) return;

  const float track = Along(thumb_->parent()->transform().Size(), axis_);
  // The view's share of the whole: on a track of 200, a view of 300 with a range of 300 gets a
  // thumb of 100.
  const float length = track * ViewLength() / (ViewLength() + range);
  const float place = axis_ == Axis::x ? Progress() : 1 - Progress();
  Transform& thumb = thumb_->transform();
  // With anchors and pivot at the same fraction, the thumb's start meets the track's start at one
  // end and their ends meet at the other, whatever its length.
  Along(thumb.anchorMin, axis_) = Along(thumb.anchorMax, axis_) = Along(thumb.pivot, axis_) = place;
  Along(thumb.sizeDelta, axis_) = std::max(length, kMinThumbLength);
}

}  // namespace kalvora
