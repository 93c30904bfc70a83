/*
 * Moves the playing clip on by each frame's time and poses it, then hands over to the clip's
 * successor and tells the subscribers. Bind fills the list of clips before one can play; it must
 * not grow later, because playing_ points into it.
 */
#include "engine/animation/animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/log.hpp"
#include "engine/resources/xml.hpp"
#include "engine/templates/binder.hpp"
#include "engine/time/time.hpp"

namespace kalvora {

void Animator::Play(std::string_view name, bool loop) {
  const Clip* clip = Find(name);
  if (!clip) return Log::Error("The node {} has no clip {}", node().name(), name);
  playing_ = clip;
  loop_ = loop;
  time_ = 0;
  startFrame_ = Time::FrameCount();
  clip->Pose(0);
}

void Animator::Play(std::string_view name) {
  const Clip* clip = Find(name);
  Play(name, clip && clip->loop);
}

void Animator::Bind(Binder& binder) {
  for (const XmlElement& element : binder.element().children) {
    clips_.push_back(Clip::Read(element, node()));
  }
  const auto check = [&](const std::string& name) {
    if (!name.empty() && !Find(name)) binder.Fail("no clip " + name);
  };
  binder.Read("autoplay", autoplay_);
  check(autoplay_);
  // Checked only once all clips are read, so that a clip may name a later one.
  for (const Clip& clip : clips_) check(clip.next);
}

void Animator::OnEnable() {
  if (!autoplay_.empty()) Play(autoplay_);
}

void Animator::Update() {
  if (!playing_ || startFrame_ == Time::FrameCount()) return;
  const Clip& clip = *playing_;
  time_ += Time::Delta();
  // Keeps what runs over the end: 1.7 s in a clip of 1.6 s goes on at 0.1 s. A length of 0 would
  // make fmod give NaN.
  if (loop_ && clip.seconds > 0) time_ = std::fmod(time_, clip.seconds);
  if (loop_ || time_ + Time::kTolerance < clip.seconds) return clip.Pose(static_cast<float>(time_));

  // Posing may activate nodes, and both they and the subscribers may play another clip.
  playing_ = nullptr;
  clip.Pose(clip.seconds);
  // Comes before the event, so that a clip played by a subscriber replaces this one.
  if (!playing_ && !clip.next.empty()) Play(clip.next);
  OnCompleted(clip.name);
}

const Clip* Animator::Find(std::string_view name) const {
  const auto clip = std::ranges::find(clips_, name, &Clip::name);
  return clip == clips_.end() ? nullptr : &*clip;
}

}  // namespace kalvora
