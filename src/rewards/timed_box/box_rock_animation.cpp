/*
 * Runs an endless tween sequence on one picture and sets the picture straight when it is stopped.
 * StartAnimation guards the loop with isStarted, so a caller may repeat it, as the timed chest
 * does each second while it is full; StopAnimation clears the flag. Position 0 and scale 1 are the
 * rest pose that both the hops and the stop return to.
 */
#include "rewards/timed_box/box_rock_animation.hpp"

#include "engine/templates/binder.hpp"

namespace kalvora {
namespace {

constexpr float kStepSeconds = 0.3f;
constexpr float kRestSeconds = 3;
constexpr float kHopHeight = 20;
constexpr float kHopScale = 1.2f;
constexpr Shake kFirstRattle{.strength = 5, .vibrato = 50, .randomness = 60};
constexpr Shake kSecondRattle{.strength = 5, .vibrato = 30, .randomness = 60};

}  // namespace

void BoxRockAnimation::Bind(Binder& binder) { binder.Link("jumpPic", jumpPic); }

void BoxRockAnimation::StartAnimation() {
  if (!std::exchange(isStarted, true)) Play();
}

void BoxRockAnimation::Play() { SetJump(true); }

void BoxRockAnimation::StopAnimation() {
  SetJump(false);
  isStarted = false;
}

void BoxRockAnimation::SetJump(bool jump) { jump ? StartHops() : ComeToRest(); }

void BoxRockAnimation::StartHops() {
  Node& picture = *jumpPic;
  Sequence hops = Sequence::For(&picture);
  // One hop is a rise, a rattle and a fall of 0.3 seconds each, with the scale changing alongside
  // the rise and the fall. Two hops take 1.8 seconds, so with the rest the loop repeats every 4.8.
  for (const Shake& rattle : {kFirstRattle, kSecondRattle}) {
    hops.Append(Tween::AnchoredY(picture, kHopHeight, kStepSeconds))
        .Join(Tween::Scale(picture, kHopScale, kStepSeconds))
        .Append(Tween::ShakeRotation(picture, rattle, kStepSeconds))
        .Append(Tween::AnchoredY(picture, 0, kStepSeconds))
        .Join(Tween::Scale(picture, 1, kStepSeconds));
  }
  seq = hops.AppendInterval(kRestSeconds).SetLoops(Tween::kForever);
}

void BoxRockAnimation::ComeToRest() {
  if (!seq.IsRunning()) return;
  // Goes by the picture and not by seq, which holds only the latest loop if Play was called more
  // than once.
  Tween::KillAll(jumpPic);
  Transform& picture = jumpPic->transform();
  // The loop may have been cut off in the middle of a hop, so the rest pose is set outright.
  picture.localRotation = 0;
  picture.localScale = {1, 1};
  picture.anchoredPosition = {};
}

}  // namespace kalvora
