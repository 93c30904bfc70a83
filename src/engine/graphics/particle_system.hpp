// Short-lived sprites that fly out of a node on the board: splashes, sparkles, trails. They leave
// with the node's position and scale and from then on live in the world, so they stay
// behind when it moves. They vanish when the system is disabled.
//
// Lengths are world units, angles degrees clockwise, times seconds. A range is
// "min max" or one number. A course over a particle's life lists values at even steps: "0 1 1 0".
//
//   order, sprite
//   burst: how many leave at once whenever the system is enabled; rate: how many a second after
//   that radius: of the disc in which they appear, to fly off in any direction ranges: life (1),
//   speed (0), size (0.25, the width), rotation (0), spin (0, a second) gravity (0), drag (0; at 1
//   a particle keeps about a third of its speed after a second) alignToMotion: the sprite's top
//   trails behind startColor; colors, of which each particle takes one at random courses:
//   sizeOverLife, alphaOverLife
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/random.hpp"
#include "engine/graphics/draw_list.hpp"
#include "engine/graphics/drawable.hpp"
#include "engine/graphics/sprite.hpp"

namespace kalvora {

struct FloatRange {
  float min = 0;
  float max = 0;
};

bool ParseAttribute(std::string_view text, FloatRange& value);

class ParticleSystem final : public Drawable {
 public:
  const Sprite* sprite = nullptr;
  Color startColor;

  void EmitAt(Vec2 worldPosition, int count = 1);

  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void Draw(DrawList& list) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Color color;
    float scale;  // The node's, when the particle left it.
    float size;
    float rotation;
    float spin;
    float life;
    float age;
  };

  void Bind(Binder& binder) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void Move(float seconds);
  float Pick(FloatRange range) { return random_.Range(range.min, range.max); }

  int burst_ = 0;
  float rate_ = 0;
  float radius_ = 0;
  FloatRange life_{1, 1};
  FloatRange speed_;
  FloatRange size_{0.25f, 0.25f};
  FloatRange rotation_;
  FloatRange spin_;
  float gravity_ = 0;
  float drag_ = 0;
  bool alignToMotion_ = false;
  std::vector<Color> colors_;
  std::vector<float> sizeOverLife_;
  std::vector<float> alphaOverLife_;

  RandomSource random_;
  std::vector<Particle> particles_;
  bool burstPending_ = false;
  float owed_ = 0;  // The part of a particle that has not left yet.
};

}  // namespace kalvora
