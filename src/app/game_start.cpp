/*
 * Divides the scene's start-up into work done once per app and work done on every load. OnCreate
 * wakes the data before GameManager is set up, and Start shows the loading popup before the server
 * layer is initialised.
 */
#include "app/game_start.hpp"

#include "board/game_manager.hpp"
#include "cashout/exchange/exchange_data.hpp"
#include "core/game_data_manager.hpp"
#include "engine/templates/binder.hpp"
#include "rewards/server/server_mgr.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {
namespace {

struct StartUp {
  bool first = false;  // The first load of the scene has started.
};

}  // namespace

void GameStart::Bind(Binder& binder) { binder.Require("server", server); }

void GameStart::OnCreate() {
  if (!AppState<StartUp>().first) {
    Instantiate(*server);
    GameDataManager::Instance().GameDataWake();
    ExchangeData::Instance().ExchangeDataWake();
    PopManager::Ins().DataWake();
  }
  GameManager::Instance().SetUp(*this);
}

void GameStart::Start() {
  if (bool& first = AppState<StartUp>().first; !first) {
    PopManager::Ins().Show(PopType::LoadingPopUp);
    // Set only here and not in OnCreate, because both methods test it and must take the same
    // branch on the first load.
    first = true;
    ServerMgr::Ins()->Init();
  }
  GameManager::Instance().Start();
}

void GameStart::Update() { GameManager::Instance().Update(); }

void GameStart::OnDestroy() { GameManager::Instance().TearDown(); }

}  // namespace kalvora
