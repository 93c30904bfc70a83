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

constexpr float kBoxOffset = 0.35f;  // How far the walls stand inside the screen, in world units.

void SetWorldX(Node& node, float x) {
  node.transform().SetPosition({x, node.transform().Position().y});
}

}  // namespace

void LineManager::Init(Node& world, FruitManager& fruitManager) {
  BorderLineSimpleAdaptScreen(world);
  m_FruitManager = &fruitManager;
  m_Warningline = world.Find(ScenePathDefine::WARNING_LINE_PATH);
  m_Aimline = world.Find(ScenePathDefine::AIM_LINE_PATH);
  m_Aimline->SetActive(false);
}

void LineManager::BorderLineSimpleAdaptScreen(Node& world) {
  const Camera& camera = *world.Find(ScenePathDefine::Main_Camera_TRANS_PATH)->Get<Camera>();
  SetWorldX(*world.Find(ScenePathDefine::BORDERLINE_LEFT_PATH),
            camera.ScreenToWorld({0, 0}).x + kBoxOffset);
  SetWorldX(*world.Find(ScenePathDefine::BORDERLINE_RIGHT_PATH),
            camera.ScreenToWorld({Screen::kWidth, 0}).x - kBoxOffset);
}

void LineManager::UpdateAimlineHandle() {
  if (Input::PointerUp()) {
    m_Aimline->SetActive(false);
  } else if (Input::PointerHeld() && IsAiming()) {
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

void LineManager::UpdateAimlinePos() {
  SetWorldX(*m_Aimline, m_FruitManager->HeldFruit()->Position().x);
}

}  // namespace kalvora
