/*
 * Emits, moves and draws particles. Enabling the system only marks its burst as pending;
 * LateUpdate then moves the particles that exist, adds the burst and the rate to a running debt
 * and pays out its whole part through EmitAt. Particles are kept in world space with the scale
 * they left with, and Draw derives their size, turn and alpha from their age.
 */
#include "engine/graphics/particle_system.hpp"

#include "engine/base/app_state.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/templates/binder.hpp"
#include "engine/time/time.hpp"

namespace kalvora {
namespace {

constexpr int kMaxParticles = 1000;
constexpr float kDownDegrees = 90;

// Counts the systems created, so that each gets a seed of its own and the same order of creation
// gives the same seeds.
struct Seeds {
  std::uint64_t last = 0;
};

// The value of a course at `t` from 0 to 1.
float Sample(const std::vector<float>& course, float t) {
  // The result is a factor, so a missing course changes nothing.
  if (course.empty()) return 1;
  const float position = Clamp01(t) * static_cast<float>(course.size() - 1);
  const auto index = static_cast<std::size_t>(position);
  // For "0 1 1 0" at t = 1/6 the position is 0.5, halfway from the first value to the second,
  // which gives 0.5. At t = 1 the index is already the last one, and std::min keeps its neighbour
  // inside the course.
  return Lerp(course[index], course[std::min(index + 1, course.size() - 1)], position - index);
}

Vec2 UnitVector(float degrees) { return Affine::From({}, degrees, {1, 1}).xAxis; }
float DegreesOf(Vec2 vector) { return std::atan2(vector.y, vector.x) / kRadiansPerDegree; }

}  // namespace

bool ParseAttribute(std::string_view text, FloatRange& value) {
  Vec2 ends;
  // On failure the value keeps what it had.
  if (!ParseAttribute(text, ends)) return false;
  value = {ends.x, ends.y};
  return true;
}

void ParticleSystem::Bind(Binder& binder) {
  Drawable::Bind(binder);
  binder.Read("sprite", sprite);
  binder.Read("burst", burst_);
  binder.Read("rate", rate_);
  binder.Read("radius", radius_);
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
}

void ParticleSystem::OnCreate() { random_ = RandomSource(++AppState<Seeds>().last); }

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  // Not at once: whoever shows an effect places, scales and colours it afterwards.
  burstPending_ = true;
  // Drops the fraction left from the last time the system was enabled.
  owed_ = 0;
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  particles_.clear();
}

void ParticleSystem::EmitAt(Vec2 worldPosition, int count) {
  const float scale = std::abs(transform().WorldScale().x);
  // What exceeds the limit is dropped, not postponed: LateUpdate has already taken it off the
  // debt.
  for (; count > 0 && ParticleCount() < kMaxParticles; --count) {
    const Vec2 heading = UnitVector(Pick({0, 360}));
    const Color own = colors_.empty() ? kWhite : random_.Pick(colors_);
    // The initialisers run from top to bottom, so their order decides which random number each
    // field gets for a given seed. The age is left out and starts at 0.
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
  // Comes before emission, so that new particles are first drawn where they appeared, at age 0.
  if (!particles_.empty()) Move(Time::Delta());

  if (std::exchange(burstPending_, false)) owed_ += static_cast<float>(burst_);
  owed_ += rate_ * Time::Delta();
  // Whole particles leave and the fraction stays. At a rate of 25 and frames of 0.1 seconds, 2.5
  // are owed and 2 leave; the next frame owes 3 and 3 leave.
  if (const int due = SaturatingCast<int>(owed_); due > 0) {
    owed_ -= static_cast<float>(due);
    EmitAt(transform().Position(), due);
  }
}

void ParticleSystem::Move(float seconds) {
  // Exponential, so that two half steps slow a particle as much as one whole step, whatever the
  // frame rate.
  const float keptSpeed = std::exp(-drag_ * seconds);
  for (Particle& particle : particles_) {
    particle.velocity.y += gravity_ * particle.scale * seconds;
    particle.velocity = particle.velocity * keptSpeed;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
  }
  // Keeps age / life below 1 for the particles that stay.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::Draw(DrawList& list) {
  if (particles_.empty()) return;
  const Affine view = Camera::MainView();
  // One unit wide, since a particle's size is its width: a 200 by 100 sprite gives (1, 0.5).
  const Vec2 shape{1, sprite ? sprite->Size().y / sprite->Size().x : 1};
  const Quad quad = Quad::Of({-shape / 2, shape}, kWhite, sprite);

  for (const Particle& particle : particles_) {
    const float t = particle.age / particle.life;
    const float size = particle.size * Sample(sizeOverLife_, t);
    // World y grows down, so falling is 90 degrees and needs no turn: the sprite's top already
    // points back up.
    const float turn = alignToMotion_ ? DegreesOf(particle.velocity) - kDownDegrees : 0;
    const Color color = particle.color.WithAlpha(particle.color.a * Sample(alphaOverLife_, t));
    // The negative y scale flips the quad, which is built for a y that grows up.
    list.Add(quad, view * Affine::From(particle.position, particle.rotation + turn, {size, -size}),
             {.tint = color});
  }
}

}  // namespace kalvora
