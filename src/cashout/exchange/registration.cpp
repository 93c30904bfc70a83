/*
 * Registers the exchange's parts in one call: the components as a list of types, and each popup
 * under its own PopType. A new popup needs a line here and a PopType, and a new component an entry
 * in the list. The list takes the concrete classes, so ExchangeWidget, the base of the two
 * counters, is not in it.
 */
#include "cashout/exchange/registration.hpp"

#include "cashout/exchange/ex_change_main.hpp"
#include "cashout/exchange/ex_change_rule.hpp"
#include "cashout/exchange/ex_change_star.hpp"
#include "cashout/exchange/ex_change_tag.hpp"
#include "cashout/exchange/ex_change_video.hpp"
#include "cashout/exchange/ex_changevideo_result.hpp"
#include "cashout/exchange/exchange_main_ui.hpp"
#include "cashout/exchange/item_icon.hpp"
#include "cashout/exchange/prize_progress.hpp"
#include "cashout/exchange/server_exchange_mgr.hpp"
#include "cashout/exchange/star_main_ui.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {

void RegisterExchange() {
  using namespace PopUpUI;
  RegisterComponents<ServerExchangeMgr, ExchangeMainUI, StarMainUI, ItemIcon, PrizeProgress>();
  PopManager::Register<ExChangeMain>(PopType::ExChangeMain);
  PopManager::Register<ExChangeRule>(PopType::ExChangeRule);
  PopManager::Register<ExChangeStar>(PopType::ExChangeStar);
  PopManager::Register<ExChangeTag>(PopType::ExChangeTag);
  PopManager::Register<ExChangeVideo>(PopType::ExChangeVideo);
  PopManager::Register<ExChangevideoResult>(PopType::ExChangevideoResult);
}

}  // namespace kalvora
