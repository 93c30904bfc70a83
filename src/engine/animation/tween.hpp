// Tweens move a value to a goal over game time:
//
//   Tween::Scale(card, 1, 0.3f).SetEase(Ease::OutBack).OnComplete({this, &Panel::OnOpened});
//
// A tween starts by itself and reads its start value when it begins, which in a sequence is at its
// turn. It runs on while its target is inactive, and dies with it. Anything may happen inside its
// callbacks.
#pragma once

#include <functional>
#include <memory>

#include "engine/animation/ease.hpp"
#include "engine/animation/fadeable.hpp"
#include "engine/base/callback.hpp"
#include "engine/base/math.hpp"

namespace kalvora {

class Node;
struct Timeline;

struct Shake {
  float strength = 10;    // The first swing, in degrees; the others fade.
  int vibrato = 10;       // Swings a second.
  float randomness = 90;  // From 0, for even swings, to 180.
};

// A handle: copying or dropping it leaves the tween alone. An empty one may be killed.
class Tween {
 public:
  static constexpr int kForever = -1;

  using Getter = std::function<float()>;
  using Setter = std::function<void(float)>;

  Tween() = default;

  // Any number. The functions are called only while the target lives.
  static Tween Value(const Object* target, Getter get, Setter set, float to, float seconds);
  static Tween Value(const Object* target, float from, Setter set, float to, float seconds);

  // The target of these is the node.
  static Tween AnchoredPosition(Node& node, Vec2 to, float seconds);
  static Tween AnchoredX(Node& node, float to, float seconds);
  static Tween AnchoredY(Node& node, float to, float seconds);
  static Tween Position(Node& node, Vec2 toWorld, float seconds);
  static Tween Scale(Node& node, Vec2 to, float seconds);
  static Tween Scale(Node& node, float to, float seconds);
  // Ends at the rotation at which it began.
  static Tween ShakeRotation(Node& node, Shake shake, float seconds);

  // The target is the component: an image, a text, a canvas group or a sprite.
  template <std::derived_from<Fadeable> T>
  static Tween Fade(T& target, float to, float seconds) {
    return Value(
        &target, [&target] { return target.Alpha(); },
        [&target](float alpha) { target.SetAlpha(alpha); }, to, seconds);
  }

  // Settings, to be made in the frame in which the tween is made.
  Tween SetEase(Ease ease);  // OutQuad unless set.
  Tween SetLoops(int laps);  // Each starts over.
  Tween OnComplete(Action action);

  bool IsRunning() const;
  // Leaves the value where it is, without OnComplete.
  void Kill();
  // Kills every tween and sequence of exactly that target.
  static void KillAll(const Object* target);

  // For the frame loop.
  static void AdvanceAll();

 private:
  friend class Sequence;

  explicit Tween(std::shared_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}

  std::shared_ptr<Timeline> timeline_;
};

// Tweens and waits, one after another. It takes over the tweens that it is given, with their
// settings, and is stored, set up and killed as a Tween:
//
//   jump = Sequence::For(this)
//              .Append(Tween::AnchoredY(box, 20, 0.3f))
//              .Join(Tween::Scale(box, 1.2f, 0.3f))
//              .AppendInterval(3)
//              .SetLoops(Tween::kForever);
class Sequence : public Tween {
 public:
  static Sequence For(const Object* target);

  // Starts when all before it has ended. A tween that loops forever counts as one lap.
  Sequence Append(Tween tween);
  // Starts together with what was appended last.
  Sequence Join(Tween tween);
  Sequence AppendInterval(float seconds);

 private:
  explicit Sequence(std::shared_ptr<Timeline> timeline) : Tween(std::move(timeline)) {}
};

}  // namespace kalvora
