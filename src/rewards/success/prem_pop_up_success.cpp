/*
 * Shows a reward and closes by itself. OnCreate fills in the texts from the m_jsonData that Show
 * handed over, then starts showimage, which sets off the coin effect, asks the server for the user
 * info and closes the popup. The claim button merely sets off the effect again through FlyCoins.
 */
#include "rewards/success/prem_pop_up_success.hpp"

#include "core/interface_scene_const.hpp"
#include "engine/base/strings.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "rewards/ports.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"
#include "rewards/success/ui_currency_collect.hpp"
#include "ui/tools.hpp"

namespace kalvora::PopUpUI {
namespace {

constexpr char pathCoin[] = "CollectMoneyPanel/PremPopUPSuccessCoin";
constexpr char pathMoney[] = "CollectMoneyPanel/PremPopUPSuccessMoney";

constexpr float kSecondsBeforeFly = 0.5f;
constexpr float kSecondsAfterFly = 1.5f;
constexpr int kCoinsOfClick = 10;

}  // namespace

PremPopUPSuccess* PremPopUPSuccess::Show(PremData jsonData) {
  if (!instance()) Log::Info("PremPopUPSuccess");
  // A rebate takes the coin template even in the new UI.
  const bool asCash = RewardMgr::IsUseNewUI() && !jsonData.isWithdrawRebate;
  // The data is handed over while opening, because OnCreate reads it.
  return Open(asCash ? pathMoney : pathCoin,
              [&](PremPopUPSuccess& popup) { popup.m_jsonData = std::move(jsonData); });
}

void PremPopUPSuccess::OnClose() {
  PopUpOf::OnClose();
  Log::Info("OnClose");
}

void PremPopUPSuccess::Bind(Binder& binder) {
  binder.Link("ResultNumber", ResultNumber);
  binder.LinkOptional("RPResultNumber", RPResultNumber);
  binder.Link("m_CliamButton", m_CliamButton);
  binder.Link("m_iamButton", m_iamButton);
  binder.Link("uICurrencyCollect", uICurrencyCollect);
}

void PremPopUPSuccess::OnCreate() {
  PopUpOf::OnCreate();
  ResultNumber->SetText("+" + Tools::OnValueThousandBits(m_resultNumber()));
  m_CliamButton->onClick.Subscribe(this, &PremPopUPSuccess::OnOK);
  // A template may lack the cash text, so it is filled just where it exists.
  if (RPResultNumber) {
    // A reward_cash of "5.20" keeps its decimals, while "5" is shown without.
    const bool keepDecimals = Contains(m_jsonData.reward_cash, ".");
    RPResultNumber->SetText("≈" + m_jsonData.symbol +
                            Tools::OnValueThousandBits(m_jsonData.Cash(), keepDecimals));
  }
  StartRoutine(showimage());
}

Routine PremPopUPSuccess::showimage() {
  co_await Seconds{kSecondsBeforeFly};
  FlyCoins(m_resultNumber());
  // With the wait before the coins, the popup stays for 0.5 + 1.5 = 2 seconds.
  co_await Seconds{kSecondsAfterFly};
  ServerUserInoMgr::Post(InterfaceSceneConst::interfaceSceneQueryUserInfoPremPopUPSuccess);
  if (m_jsonData.isWithdrawRebate) RefreshCashOutCards();
  OnClose();
}

// A press sets off ten coins whatever the reward, and leaves the closing to showimage.
void PremPopUPSuccess::OnOK() { FlyCoins(kCoinsOfClick); }

void PremPopUPSuccess::FlyCoins(int coins) {
  uICurrencyCollect->BoombToCollectCurrency(coins, m_iamButton->transform().Position());
}

}  // namespace kalvora::PopUpUI
