#include "rewards/slots/luck_time_item.hpp"

#include <algorithm>
#include <cmath>

#include "engine/templates/binder.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "rewards/slots/slots_mgr.hpp"

namespace kalvora {
namespace {

// In turns a second.
constexpr float kFullSpeed = 3;
constexpr float kSlowSpeed = 1;
constexpr float kSearchSpeed = 0.8f;

constexpr float kSlowDownSeconds = 2;
constexpr float kSettleRate = 5;        // The share of the remaining way, per second.
constexpr float kStopDistance = 0.01f;  // Turns.

}  // namespace

void LuckTimeItem::DrawLuck(Action onclose) {
  m_onclose = std::move(onclose);
  isAutoStop = false;
  m_stop = false;
  SetMoveSpeed();
}

void LuckTimeItem::StopLuck(float result) { StartRoutine(SetStopSpeed(kSlowDownSeconds, result)); }

void LuckTimeItem::Bind(Binder& binder) { binder.Link("raw", raw); }

void LuckTimeItem::OnCreate() {
  m_rawy = raw->uvRect().min.y;
  if (const Sprite* strip = SlotsMgr::CountryPicture("luckpay")) raw->SetSprite(strip);
}

void LuckTimeItem::SetMoveSpeed() { addAniMoveSpeed = kFullSpeed; }

Routine LuckTimeItem::SetStopSpeed(float seconds, float result) {
  addAniMoveSpeed = kSlowSpeed;
  co_await Seconds{seconds};
  addAniMoveSpeed = kSearchSpeed;
  isAutoStop = true;
  // A reel comes to its stop from below, so the strip's start is taken as its end.
  m_result = result > 0 ? result : 1;
}

void LuckTimeItem::Update() {
  const bool settling = isAutoStop && m_upstop && m_rawy <= m_result;
  settling ? Settle() : Turn();
  Rect shown = raw->uvRect();
  shown.min.y = m_rawy;
  raw->SetUvRect(shown);

  if (m_stop || !settling || m_rawy <= m_result - kStopDistance) return;
  m_stop = true;
  m_onclose();
}

void LuckTimeItem::Turn() {
  m_speed = Lerp(m_speed, addAniMoveSpeed, Clamp01(Time::Delta()));
  m_rawy = std::fmod(m_rawy + Time::Delta() * m_speed, 1.0f);
}

// Rounding must not carry it past the stop, where it would turn again.
void LuckTimeItem::Settle() {
  m_rawy = std::min(Lerp(m_rawy, m_result, Clamp01(Time::Delta() * kSettleRate)), m_result);
}

}  // namespace kalvora
