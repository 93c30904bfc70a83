/*
 * Owns the managers of the current board and passes the scene's events on to them. SetUp creates
 * them, Start finds the scene's nodes and then initialises them, Update runs them each frame, and
 * TearDown winds them down. One instance serves all scene loads, so the state of a round has to be
 * reset explicitly.
 */
#include "board/game_manager.hpp"

#include "board/effects/effect_manager.hpp"
#include "board/fruit_manager.hpp"
#include "board/fruits/special_fruit_manager.hpp"
#include "board/game_config.hpp"
#include "board/line_manager.hpp"
#include "board/score_manager.hpp"
#include "core/game_data_manager.hpp"
#include "engine/base/app_state.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/scene.hpp"
#include "ui/audio/audio_manager.hpp"
#include "ui/main_screen/main_ui_manager.hpp"

namespace kalvora {
namespace {

constexpr float kDeveloperLineY = 1.7f;

}  // namespace

// Defined here because the header only declares the managers' types, while destroying a unique_ptr
// needs the complete type.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

GameManager& GameManager::Instance() { return AppState<GameManager>(); }

void GameManager::SetUp(Component& host) {
  m_Host = &host;
  // Assigning destroys the previous board's manager, so pointers taken from the last set-up end
  // here.
  m_FruitManager = std::make_unique<FruitManager>();
  m_LineManager = std::make_unique<LineManager>();
  m_EffectManager = std::make_unique<EffectManager>();
  m_AudioManager = &AudioManager::Instance();
  m_ScoreManager = std::make_unique<ScoreManager>();
  m_SpecialFruitManager = std::make_unique<SpecialFruitManager>();
}

void GameManager::Start() {
  Log::Info("GameManager Start");
  GameDataManager::Instance().GameDataStart();
  // Has to precede Init, which dereferences the world and the main UI found here.
  FindSceneObjects();
  Init(*m_WorldTrans);
}

void GameManager::FindSceneObjects() {
  m_WorldTrans = Scene::Find(ScenePathDefine::WORLD_PATH);
  m_UITrans = Scene::Find(ScenePathDefine::UI_PATH);
  m_MainUIManager = m_UITrans->Get<MainUIManager>();
  m_Warningline = m_WorldTrans->Find(ScenePathDefine::WARNING_LINE_PATH);
  // Kept before anything moves the line, since RebackOriWaveHight returns it to this place.
  oriWarningLinePos = m_Warningline->transform().Position();
}

void GameManager::Init(Node& world) {
  m_IsGameOVer = false;
  m_WarningTimer = m_OverTimer = 0;
  m_ScoreManager->Init();
  m_EffectManager->Init();
  m_AudioManager->Init();
  m_FruitManager->Init(world, {*m_Host, *m_EffectManager, *m_AudioManager, *m_ScoreManager,
                               *m_MainUIManager, *m_SpecialFruitManager});
  m_LineManager->Init(world, *m_FruitManager);
  m_SpecialFruitManager->Init();
}

void GameManager::Update() {
  // Once the round has ended, neither the fruits nor the judge are updated, so no second game-over
  // popup comes from here.
  if (m_IsGameOVer) return;
  m_FruitManager->UpdateFruitOperation();
  m_LineManager->UpdateAimlineHandle();
  UpdateJudgeGaveOverAndWarning();
}

// The managers stay until the next set-up, for those who still ask for them while the scene goes.
void GameManager::TearDown() {
  m_FruitManager->Destroy();
  m_EffectManager->Destroy();
  m_IsGameOVer = false;
}

void GameManager::SetIsover() {
  m_IsGameOVer = true;
  // There may be no held fruit at this moment, so the pointer is tested first.
  if (Fruit* held = m_FruitManager->m_CurFruit) held->DisableFruit();
  m_FruitManager->OnGameOver();
  GameDataManager::Instance().GameOver();
}

void GameManager::ForceChangeWaveHight() {
  // The judge reads the line's position every frame, so moving the line also moves the height at
  // which the game is lost.
  m_Warningline->transform().SetPosition({oriWarningLinePos.x, kDeveloperLineY});
}

void GameManager::RebackOriWaveHight() {
  m_Warningline->transform().SetPosition(oriWarningLinePos);
}

}  // namespace kalvora
