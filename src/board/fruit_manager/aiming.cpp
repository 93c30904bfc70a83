// The player's finger: the held fruit follows it sideways and drops when it lifts.
#include <algorithm>

#include "board/fruit_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/interface.hpp"
#include "ui/audio/audio_manager.hpp"

namespace kalvora {
namespace {

bool IsTouchOnBoard() { return !FruitManager::PopUp() && !FruitManager::RayUI(); }

}  // namespace

bool FruitManager::RayUI() { return IsPointerOverInterface(); }

Fruit* FruitManager::HeldFruit() const { return m_IsFalled ? nullptr : m_CurFruit.get(); }

// A press arms the drop if a fruit is held, each held frame decides anew, and the lift acts on the
// last decision.
void FruitManager::UpdateFruitOperation() {
  if (Input::PointerDown()) {
    checkFall = IsTouchOnBoard() && HeldFruit();
  } else if (Input::PointerHeld()) {
    // Only UpdateCurFuritPos sets it again, so a finger that slides onto the interface, or a popup
    // that opens, calls the drop off.
    checkFall = false;
    if (!IsTouchOnBoard()) return;
    StartHidingTutorial();
    UpdateCurFuritPos();
  } else if (Input::PointerUp() && IsTouchOnBoard()) {
    OnPointerReleased();
  }
}

void FruitManager::UpdateCurFuritPos() {
  Fruit* held = HeldFruit();
  if (!held) return;
  // Set before the guide's check: during the guide the fruit cannot be moved, but it can still be
  // dropped.
  checkFall = true;
  if (m_firstPresetFruitGuide()) return Log::Info("FruitManager:引导中，不能移动");
  held->transform().SetPosition(
      ClampFruitPos(m_MainCamera->ScreenToWorld(Input::PointerPosition())));
}

// The limits are the screen's edges. A fruit that is dropped over a wall is pushed into the crate.
Vec2 FruitManager::ClampFruitPos(Vec2 position) const {
  const float extent = m_CurFruit->GetRadiusByScale();
  // With limits of -3 and 3 and an extent of 0.5, a finger at 4 gives 2.5. The height stays the
  // fruit's own.
  const float x = std::min(std::max(position.x, m_FruitXLeftLimitValue + extent),
                           m_FruitXRightLimitValue - extent);
  return {x, m_CurFruit->Position().y};
}

void FruitManager::OnPointerReleased() {
  if (m_CurFruit) {
    if (stop) return Log::Info("FruitManager:Stoping , stop to fall  !!!");
    if (!checkFall) return Log::Info("FruitManager:上一步的点击非水果移动 ");
    Drop();
  }
  // Reached right after a drop, or when there is no current fruit; the early returns above skip
  // it.
  if (m_IsCanSpawn) StartSpawn();
}

void FruitManager::Drop() {
  // From here on HeldFruit gives null, so further touches neither move this fruit nor arm another
  // drop.
  m_IsFalled = true;
  StartHidingTutorial();
  m_CurFruit->Fall();
  m_AudioManager->PlayLaunchSound();
}

}  // namespace kalvora
