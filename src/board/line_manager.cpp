/*
 * Places the two border lines from the camera's view of the screen, once in Init, then drives the
 * aim line from pointer input and the warning line from the game-over state. Init must come before
 * the update handlers, which use the nodes and the fruit manager it stores.
 */
#include "board/line_manager.hpp"

#include "board/fruit_manager.hpp"
#include "board/game_config.hpp"
#include "board/game_manager.hpp"
#include "engine/app/screen.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/node.hpp"

namespace kalvora {
namespace {

constexpr float boxOffset = 0.35f;  // How far the walls stand inside the screen, in world units.

void SetWorldX(Node& node, float x) {
  node.transform().SetPosition({x, node.transform().Position().y});
}

}  // namespace

void LineManager::Init(Node& world, FruitManager& fruitManager) {
  m_BorderLine_Left = world.Find(ScenePathDefine::BORDERLINE_LEFT_PATH);
  m_BorderLine_Right = world.Find(ScenePathDefine::BORDERLINE_RIGHT_PATH);
  m_MainCamera = world.Find(ScenePathDefine::Main_Camera_TRANS_PATH)->Get<Camera>();
  // Reads both border lines and the camera, so it has to follow those three lookups.
  BorderLineSimpleAdaptScreen();
  m_FruitManager = &fruitManager;
  m_Warningline = world.Find(ScenePathDefine::WARNING_LINE_PATH);
  m_Aimline = world.Find(ScenePathDefine::AIM_LINE_PATH);
  m_Aimline->SetActive(false);
}

void LineManager::BorderLineSimpleAdaptScreen() {
  // A left edge at world x -3 puts this wall at -2.65, and a right edge at 3 puts the other at
  // 2.65.
  SetWorldX(*m_BorderLine_Left, m_MainCamera->ScreenToWorld({0, 0}).x + boxOffset);
  SetWorldX(*m_BorderLine_Right, m_MainCamera->ScreenToWorld({Screen::kWidth, 0}).x - boxOffset);
}

void LineManager::UpdateAimlineHandle() {
  // Release is tested first and without IsAiming, so the line goes away even if a popup has opened
  // or the fruit has gone since the press.
  if (Input::PointerUp()) {
    m_Aimline->SetActive(false);
  } else if (Input::PointerHeld() && IsAiming()) {
    // Only the press itself turns the line on. A press made while IsAiming is false leaves it
    // hidden for that whole hold.
    if (Input::PointerDown()) m_Aimline->SetActive(true);
    UpdateAimlinePos();
  }
}

void LineManager::UpdateWarninglineHandle() {
  m_Warningline->SetActive(GameManager::GameOverWarning());
}

bool LineManager::IsAiming() const {
  return !FruitManager::PopUp() && m_FruitManager->HeldFruit() && !FruitManager::RayUI();
}

// Uses the held fruit unchecked: the caller has just had IsAiming confirm that there is one.
void LineManager::UpdateAimlinePos() {
  SetWorldX(*m_Aimline, m_FruitManager->HeldFruit()->Position().x);
}

}  // namespace kalvora
