/*
 * Plays one effect from its placing to its end. Show puts the node in place and starts the
 * routines that the type calls for: a fade of the sprite, a timed move or just a wait. One of them
 * ends by calling endAction, through which EffectManager takes the effect back, so a type without
 * that call would stay out of its pool.
 */
#include "board/effects/effect.hpp"

#include <cmath>

#include "engine/graphics/particle_system.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/templates/binder.hpp"
#include "engine/text/world_text.hpp"
#include "engine/time/time.hpp"
#include "ui/tools.hpp"

namespace kalvora {
namespace {

// For a score and a footprint the same number times both the move and the wait, so that the effect
// is not recycled midway.
constexpr float kScoreSeconds = 2;
constexpr Vec2 kScoreDrift{0, 1};
constexpr float kSplashSeconds = 2;
constexpr float kComboSeconds = 1;
constexpr float kFootSeconds = 0.7f;

constexpr float kFadeAcceleration = 0.2f;  // Of the share of the way that a frame covers.
constexpr float kFadeTolerance = 0.05f;

// A splash's size by the fruit's kind; the smallest leaves it as it was. The durian sets nothing.
constexpr float kKeepScale = 0;
constexpr std::array<float, kFruitKindCount> kSplashScale{
    kKeepScale, 1.2f, 1.5f, 1.8f, 2.2f, 2.5f, 2.8f, 3.0f, 3.2f, 3.5f, kKeepScale};

}  // namespace

void Effect::Bind(Binder& binder) { binder.Link("m_effectParticles", m_effectParticles); }

void Effect::Show(const EffectRequest& request, Action endAction) {
  transform().SetPosition(request.position);
  switch (request.type) {
    case EffectType::OldCompound:
      StartRoutine(EffectAnimation(request.color, endAction));
      break;
    case EffectType::Score:
      if (WorldText* text = worldText()) {
        text->SetText("+" + std::to_string(request.value));
      }
      StartRoutine(Tools::FlyToPos(&node(), request.position + kScoreDrift, kScoreSeconds));
      StartRoutine(WaitingForRecycling(kScoreSeconds, endAction));
      break;
    case EffectType::Compound:
    case EffectType::Circle:
      EffectColorAndScale(request.fruitSeriesType);
      StartRoutine(WaitingForRecycling(kSplashSeconds, endAction));
      break;
    case EffectType::Combo:
      StartRoutine(WaitingForRecycling(kComboSeconds, endAction));
      break;
    case EffectType::Foot:
      StartRoutine(Tools::FlyToPos(&node(), request.to, kFootSeconds));
      StartRoutine(WaitingForRecycling(kFootSeconds, endAction));
      break;
  }
}

SpriteRenderer* Effect::SpriteView() const { return node().GetInChildren<SpriteRenderer>(); }

WorldText* Effect::worldText() const { return node().GetInChildren<WorldText>(); }

void Effect::EffectColorAndScale(FruitSeriesType kind) {
  // SUM_COUNT is the request's default, so a request that names no kind changes neither colour nor
  // size.
  if (kind == FruitSeriesType::SUM_COUNT || kind == FruitSeriesType::Eleven_11) return;
  for (ParticleSystem* particles : m_effectParticles) particles->startColor = kWhite;
  // The size is assigned, not multiplied, so a reused effect does not grow from one use to the
  // next.
  if (const float scale = kSplashScale[static_cast<std::size_t>(kind)]; scale != kKeepScale) {
    transform().localScale = {scale, scale};
  }
}

Routine Effect::WaitingForRecycling(float seconds, Action endAction) {
  co_await Seconds{seconds};
  endAction();
}

// Fades the sprite in and out again, each way slowly at first.
Routine Effect::EffectAnimation(Color color, Action endAction) {
  const Ref<SpriteRenderer> sprite = SpriteView();
  if (!sprite) {
    // Waits out the frame, so that endAction does not run while Show is still at work.
    co_await EndOfFrame{};
    endAction();
    co_return;
  }
  float alpha = 0;
  sprite->color = color.WithAlpha(alpha);
  // Goal 1 fades in, goal 0 out, and the share starts from 0 for each. Every frame covers a
  // growing part of what is left: at 60 frames a second the share rises by about 0.0033 a frame,
  // and some 40 frames bring alpha within the tolerance.
  for (int goal = 1; goal >= 0; --goal) {
    for (float share = 0; std::abs(goal - alpha) > kFadeTolerance;) {
      co_await NextFrame{};
      share += Time::Delta() * kFadeAcceleration;
      alpha = Lerp(alpha, static_cast<float>(goal), Clamp01(share));
      sprite->color = color.WithAlpha(alpha);
    }
    // Closes the gap that the tolerance leaves, so the way out starts from exactly 1.
    alpha = static_cast<float>(goal);
  }
  endAction();
}

}  // namespace kalvora
