/*
 * Builds the timelines behind the tween and sequence handles. Most tweens are a getter, a setter
 * and a goal joined by Between; a shake brings its own pose function. Handles share their
 * timeline, so the setters that return a copy still change the same tween. Nothing moves until
 * AdvanceAll runs, which leaves time to set the ease, the laps and the callback after creation.
 */
#include "engine/animation/tween.hpp"

#include "engine/animation/timeline.hpp"
#include "engine/base/app_state.hpp"
#include "engine/base/random.hpp"
#include "engine/base/strings.hpp"
#include "engine/scene/node.hpp"

namespace kalvora {
namespace {

// Shakes are decoration, and must not shift the numbers that the game draws.
struct ShakeRandom : RandomSource {};

template <class Get, class Set, class T>
std::shared_ptr<Timeline> Between(const Object* target, Get get, Set set, T to, float seconds) {
  auto timeline = Timeline::Schedule(target, seconds);
  // The start value is read at the first play, not at creation, so a tween later in a sequence
  // sets out from where the earlier ones left the value.
  timeline->begin = [get, set, to]() -> Timeline::Pose {
    // Rounding must not leave the value beside its goal.
    return [from = get(), set, to](float share) { set(share == 1 ? to : Lerp(from, to, share)); };
  };
  return timeline;
}

template <class T>
std::shared_ptr<Timeline> OfField(Node& node, T& field, T to, float seconds) {
  // The field is captured by reference and so must belong to the node, whose end as target stops
  // the tween.
  return Between(
      &node, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

// The angles through which a shake passes, at even intervals, from 0 and back to it.
std::vector<float> Swings(const Shake& shake, float seconds) {
  constexpr int kMaxSwings = 1000;
  // The number of intervals: a vibrato of 10 over 0.5 s gives 5, hence 6 angles with the zeros at
  // both ends. At least 2 are needed for one angle between the zeros.
  const int count =
      std::clamp(SaturatingCast<int>(static_cast<float>(shake.vibrato) * seconds), 2, kMaxSwings);
  RandomSource& random = AppState<ShakeRandom>();
  float side = random.Value() < 0.5f ? -1 : 1;
  std::vector<float> angles{0};
  for (int i = 0; i < count - 1; ++i, side = -side) {
    // Each swing is weaker than the one before: with 5 intervals the factors are 1, 0.8, 0.6 and
    // 0.4.
    const float fade = 1 - static_cast<float>(i) / static_cast<float>(count);
    const float stray = random.Range(0.0f, shake.randomness) * kRadiansPerDegree;
    // The stray angle only scales the swing by its cosine: 60 degrees halves it, and beyond 90 it
    // changes side.
    angles.push_back(side * shake.strength * fade * std::cos(stray));
  }
  angles.push_back(0);
  return angles;
}

float SwingAt(const std::vector<float>& angles, float share) {
  const float place = Clamp01(share) * static_cast<float>(angles.size() - 1);
  // Needs at least two angles. With 6 of them a share of 0.5 gives place 2.5, halfway from angle 2
  // to angle 3. A share of 1 gives 5, held at 4 so that last + 1 stays in the list.
  const std::size_t last = std::min(static_cast<std::size_t>(place), angles.size() - 2);
  return Lerp(angles[last], angles[last + 1],
              Eased(Ease::InOutSine, place - static_cast<float>(last)));
}

}  // namespace

Tween Tween::Value(const Object* target, Getter get, Setter set, float to, float seconds) {
  return Tween(Between(target, std::move(get), std::move(set), to, seconds));
}

Tween Tween::Value(const Object* target, float from, Setter set, float to, float seconds) {
  return Value(
      target, [from] { return from; }, std::move(set), to, seconds);
}

Tween Tween::AnchoredPosition(Node& node, Vec2 to, float seconds) {
  return Tween(OfField(node, node.transform().anchoredPosition, to, seconds));
}

Tween Tween::AnchoredX(Node& node, float to, float seconds) {
  return Tween(OfField(node, node.transform().anchoredPosition.x, to, seconds));
}

Tween Tween::AnchoredY(Node& node, float to, float seconds) {
  return Tween(OfField(node, node.transform().anchoredPosition.y, to, seconds));
}

Tween Tween::Position(Node& node, Vec2 toWorld, float seconds) {
  return Tween(Between(
      &node, [&node] { return node.transform().Position(); },
      [&node](Vec2 position) { node.transform().SetPosition(position); }, toWorld, seconds));
}

Tween Tween::Scale(Node& node, Vec2 to, float seconds) {
  return Tween(OfField(node, node.transform().localScale, to, seconds));
}

Tween Tween::Scale(Node& node, float to, float seconds) {
  return Scale(node, Vec2{to, to}, seconds);
}

Tween Tween::ShakeRotation(Node& node, Shake shake, float seconds) {
  auto timeline = Timeline::Schedule(&node, seconds);
  timeline->begin = [&rotation = node.transform().localRotation, shake,
                     seconds]() -> Timeline::Pose {
    // The angles are drawn once, so further laps repeat the same shake. The last angle is 0, which
    // brings the rotation back to rest.
    return [&rotation, rest = rotation, angles = Swings(shake, seconds)](float share) {
      rotation = rest + SwingAt(angles, share);
    };
  };
  // SwingAt eases each swing by itself; the default ease would crowd the swings towards the start.
  return Tween(timeline).SetEase(Ease::Linear);
}

Tween Tween::SetEase(Ease ease) {
  if (timeline_) timeline_->ease = ease;
  return *this;
}

Tween Tween::SetLoops(int laps) {
  if (timeline_) timeline_->laps = laps < 0 ? kForever : std::max(laps, 1);
  return *this;
}

Tween Tween::OnComplete(Action action) {
  // On a tween that is over or killed the action is dropped, not called.
  if (IsRunning()) timeline_->onComplete = std::move(action);
  return *this;
}

bool Tween::IsRunning() const { return timeline_ && timeline_->IsRunning(); }

void Tween::Kill() {
  if (timeline_) timeline_->Kill();
}

void Tween::KillAll(const Object* target) { Timeline::KillAll(target); }

void Tween::AdvanceAll() { Timeline::AdvanceAll(); }

Sequence Sequence::For(const Object* target) { return Sequence(Timeline::Schedule(target, 0)); }

Sequence Sequence::Append(Tween tween) {
  // The present end becomes the start of this step and of those joined to it. Appending 0.3 s and
  // 0.5 s, then joining 0.2 s, gives starts of 0, 0.3 and 0.3 and a lap of 0.8 s.
  timeline_->lastAppendTime = timeline_->lapSeconds;
  return Join(std::move(tween));
}

Sequence Sequence::Join(Tween tween) {
  timeline_->Adopt(std::move(tween.timeline_), timeline_->lastAppendTime);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
  // A timeline with neither pose nor steps, which only takes up time in the lap.
  return Append(Tween(Timeline::Schedule(timeline_->target, seconds)));
}

}  // namespace kalvora
