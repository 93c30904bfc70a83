#include "engine/graphics/particle_system.hpp"

#include "engine/base/app_state.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/templates/binder.hpp"
#include "engine/time/time.hpp"

namespace kalvora {
namespace {

constexpr int kMaxParticles = 1000;
constexpr float kDownDegrees = 90;

struct Seeds {
  std::uint64_t last = 0;
};

// The value of a course at `t` from 0 to 1.
template <class T>
T Sample(const std::vector<T>& course, float t, T withoutCourse) {
  if (course.empty()) return withoutCourse;
  const float position = Clamp01(t) * static_cast<float>(course.size() - 1);
  const auto index = static_cast<std::size_t>(position);
  return Lerp(course[index], course[std::min(index + 1, course.size() - 1)], position - index);
}

Vec2 UnitVector(float degrees) { return Affine::From({}, degrees, {1, 1}).xAxis; }
float DegreesOf(Vec2 vector) { return std::atan2(vector.y, vector.x) / kRadiansPerDegree; }

}  // namespace

bool ParseAttribute(std::string_view text, FloatRange& value) {
  Vec2 ends;
  if (!ParseAttribute(text, ends)) return false;
  value = {ends.x, ends.y};
  return true;
}

void ParticleSystem::Bind(Binder& binder) {
  Drawable::Bind(binder);
  binder.Read("sprite", sprite);
  binder.Read("blend", blend_);
  binder.Read("playOnEnable", playOnEnable_);
  binder.Read("burst", burst_);
  binder.Read("rate", rate_);
  binder.Read("duration", duration_);
  binder.Read("radius", radius_);
  binder.Read("direction", direction_);
  binder.Read("spread", spread_);
  binder.Read("life", life_);
  binder.Read("speed", speed_);
  binder.Read("size", size_);
  binder.Read("rotation", rotation_);
  binder.Read("spin", spin_);
  binder.Read("gravity", gravity_);
  binder.Read("drag", drag_);
  binder.Read("alignToMotion", alignToMotion_);
  binder.Read("startColor", startColor);
  binder.Read("colors", colors_);
  binder.Read("sizeOverLife", sizeOverLife_);
  binder.Read("alphaOverLife", alphaOverLife_);
  binder.Read("colorOverLife", colorOverLife_);
}

void ParticleSystem::OnCreate() { random_ = RandomSource(++AppState<Seeds>().last); }

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  // Not at once: whoever shows an effect places, scales and colours it afterwards.
  playPending_ = playOnEnable_;
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  Stop();
  Clear();
}

void ParticleSystem::Play() {
  playPending_ = false;
  flowing_ = rate_ > 0;
  flowSeconds_ = 0;
  owed_ = 0;
  Emit(burst_);
}

void ParticleSystem::Stop() { playPending_ = flowing_ = false; }

void ParticleSystem::Emit(int count) { EmitAt(transform().Position(), count); }

void ParticleSystem::EmitAt(Vec2 worldPosition, int count) {
  const float scale = std::abs(transform().WorldScale().x);
  const float direction = direction_ + transform().Rotation();
  for (; count > 0 && ParticleCount() < kMaxParticles; --count) {
    const Vec2 heading = UnitVector(direction + Pick({-spread_ / 2, spread_ / 2}));
    const Color own =
        colors_.empty() ? kWhite : colors_[random_.Range(0, static_cast<int>(colors_.size()))];
    particles_.push_back({.position = worldPosition + random_.InsideUnitCircle() * radius_ * scale,
                          .velocity = heading * Pick(speed_) * scale,
                          .color = startColor * own,
                          .scale = scale,
                          .size = Pick(size_) * scale,
                          .rotation = Pick(rotation_),
                          .spin = Pick(spin_),
                          .life = Pick(life_)});
  }
}

void ParticleSystem::LateUpdate() {
  if (!IsPlaying()) return;
  Move(Time::Delta());
  if (playPending_) Play();
  if (flowing_) Flow(Time::Delta());
}

void ParticleSystem::Move(float seconds) {
  const float keptSpeed = std::exp(-drag_ * seconds);
  for (Particle& particle : particles_) {
    particle.velocity.y += gravity_ * particle.scale * seconds;
    particle.velocity = particle.velocity * keptSpeed;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::Flow(float seconds) {
  owed_ += rate_ * seconds;
  if (const int due = SaturatingCast<int>(owed_); due > 0) {
    owed_ -= static_cast<float>(due);
    Emit(due);
  }
  flowSeconds_ += seconds;
  if (duration_ > 0 && flowSeconds_ >= duration_) Stop();
}

void ParticleSystem::Draw(DrawList& list) {
  if (particles_.empty()) return;
  const Affine view = Camera::MainView();
  const Vec2 shape{1, sprite ? sprite->Size().y / sprite->Size().x : 1};
  const Quad quad = Quad::Of({-shape / 2, shape}, kWhite, sprite);

  for (const Particle& particle : particles_) {
    const float t = particle.age / particle.life;
    const float size = particle.size * Sample(sizeOverLife_, t, 1.0f);
    const float turn = alignToMotion_ ? DegreesOf(particle.velocity) - kDownDegrees : 0;
    Color color = particle.color * Sample(colorOverLife_, t, kWhite);
    color.a *= Sample(alphaOverLife_, t, 1.0f);
    list.Add(quad, view * Affine::From(particle.position, particle.rotation + turn, {size, -size}),
             {.tint = color, .blend = blend_});
  }
}

}  // namespace kalvora
