/*
 * Follows the hub's coins and cash and writes them to the button, at once or by counting from the
 * old number to the new. The handlers compare the hub's value with the one last shown, in coinN or
 * PRN, and replace that only after using it. Start takes the present values as already shown and
 * then calls the handlers itself, so the first display does not count. A click sets the flags that
 * steer the goods reply before it sends the request.
 */
#include "cashout/widgets/get_money_button_contrl.hpp"

#include "cashout/server/server_withdraw_mgr.hpp"
#include "core/game_data_manager.hpp"
#include "core/interface_scene_const.hpp"
#include "engine/animation/tween.hpp"
#include "engine/base/strings.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "sdk/online/static_online_params.hpp"
#include "sdk/vantor_utils.hpp"
#include "ui/popups/pop_manager.hpp"
#include "ui/tools.hpp"
#include "ui/widgets/counting_number.hpp"

namespace kalvora {
namespace {

constexpr float kCountSeconds = 1.5f;
// The cash's symbol and text arrive after its number.
constexpr float kCashDelaySeconds = 0.1f;

// The floating gain comes down, stays, and goes back.
struct GainPose {
  float alpha;
  float y;
};
constexpr GainPose kGainStart{0.2f, -60};
constexpr GainPose kGainShown{0.8f, -100};
constexpr GainPose kGainEnd{0.1f, -60};
// Used for the way down and the way back, so a gain is on show for 0.5 + 1 + 0.5 = 2 seconds.
constexpr float kGainMoveSeconds = 0.5f;
constexpr float kGainHoldSeconds = 1;

GameDataManager& Hub() { return GameDataManager::Instance(); }

// Judged by the text and not by the value, so "12.0" keeps its decimals.
bool CashHasDecimals() { return Contains(Hub().PRNumberStr.value(), "."); }

// The balance as the server wrote it, in double precision: the hub's number holds only a float's,
// which shows 9,876,543.5 as 9,876,544.
double Cash() { return ParseNumber<double>(Hub().PRNumberStr.value()).value_or(0); }

}  // namespace

void GetMoneyButtonContrl::Bind(Binder& binder) {
  binder.Link("btn", btn);
  binder.Link("firstAchievementGuide", firstAchievementGuide);
  binder.Link("goCoin", goCoin);
  binder.Link("textCoin", textCoin);
  binder.Link("goMoney", goMoney);
  binder.Link("textMoney", textMoney);
  binder.Link("countingNumber", countingNumber);
  binder.Link("canvasGroupAddMoney", canvasGroupAddMoney);
  binder.Link("aniText", aniText);
}

void GetMoneyButtonContrl::Start() {
  using Self = GetMoneyButtonContrl;
  GameDataManager& hub = Hub();
  btn->onClick.Subscribe(this, &Self::GetMoneyButtonOnClick);
  hub.loadFinish.OnValueChanged.Subscribe(this, &Self::LoadFinshOnChanged);
  hub.coinNumber.OnValueChanged.Subscribe(this, &Self::OnValueChanged_Coin);
  hub.PRNumberStr.OnValueChanged.Subscribe(this, &Self::OnValueChanged_Rp);
  hub.OnlineEarningSwitch.OnValueChanged.Subscribe(this, &Self::OnSwitchEarn);
  hub.firstAchievement.OnValueChanged.Subscribe(this, &Self::OnValueChanged_FirstAchievement);

  // Must come before the handlers are called below. Left at 0, a balance of 500 would count up
  // from 0 or float in as a gain of 500.
  coinN = hub.coinNumber.value();
  PRN = Cash();
  Log::Info("PRN {}", PRN);
  UpdateUI_NewOrOld();
  OnValueChanged_Coin();
  // Until loading has finished the cash is left alone here; LoadFinshOnChanged shows it when the
  // value becomes 1.
  if (hub.loadFinish.value() == 1) OnValueChanged_Rp();
}

void GetMoneyButtonContrl::GetMoneyButtonOnClick() {
  if (!Hub().OnlineEarningSwitch.value()) return Log::Error("没有网赚");
  PopManager::Ins().Show(PopType::PopLoadingView);
  ServerWithdrawMgr::isCoinOrWithdrawQueryGoods() = true;
  // Overwrites a purpose that an earlier request may have left behind after a failed reply.
  ServerWithdrawMgr::accessGoodType() = AccessGoodType::None;
  ServerWithdrawMgr::Post_Goods(InterfaceSceneConst::interfaceSceneQueryGoodsGetMoneyButtonOnClick);
  // Hidden directly, because the handler of firstAchievement changes nothing while the hint's
  // online switch is off.
  firstAchievementGuide->SetActive(false);
  Hub().firstAchievement.SetValue(false);
}

void GetMoneyButtonContrl::UpdateUI_NewOrOld() {
  const bool cashStyle = RewardMgr::IsUseNewUI();
  goMoney->SetActive(cashStyle);
  goCoin->SetActive(!cashStyle);
}

void GetMoneyButtonContrl::LoadFinshOnChanged(int value) {
  if (value != 1) return;
  Log::Info("LoadFinshOnChanged");
  UpdateUI_NewOrOld();
  OnValueChanged_Coin();
  OnValueChanged_Rp();
}

void GetMoneyButtonContrl::OnValueChanged_Coin() {
  const int coins = Hub().coinNumber.value();
  // In coin style a change is counted. The other branch then sees only equal numbers, so a gain
  // can float in only in the cash style.
  if (coins != coinN && !RewardMgr::IsUseNewUI()) {
    countingNumber->ChangeTo(textCoin, coinN, coins, kCountSeconds);
  } else {
    if (coins > coinN) PlayAni_AddMoney(coins);
    textCoin->SetText(Tools::OnValueThousandBits(coins));
  }
  // Stored last, since the count and the gain both need the old number: from 120 to 150 the gain
  // reads "+ 30".
  coinN = coins;
}

void GetMoneyButtonContrl::OnValueChanged_Rp() {
  const double cash = Cash();
  if (RewardMgr::IsUseNewUI() && cash != PRN) {
    // A further change within the delay replaces the waiting count. PRN still holds the cash last
    // shown, so going from 10 to 12 and on to 15 counts once, from 10 to 15.
    timer_PrUpdate.Cancel();
    timer_PrUpdate = Timer::After(kCashDelaySeconds, {this, &GetMoneyButtonContrl::CountCashUp});
    return;
  }
  textMoney->SetText(Hub().PRSymbol.value() + Tools::OnValueThousandBits(cash, CashHasDecimals()));
  PRN = cash;
}

void GetMoneyButtonContrl::CountCashUp() {
  // Read again now and not handed over by the timer, so the count ends at the newest cash and uses
  // the symbol that has arrived meanwhile.
  const double cash = Cash();
  countingNumber->ChangeTo(Hub().PRSymbol.value(), textMoney, PRN, cash, kCountSeconds,
                           CashHasDecimals());
  PRN = cash;
}

void GetMoneyButtonContrl::PlayAni_AddMoney(int coins) {
  Log::Info("PlayAni_AddMoney {}", coins);
  // Widened before the subtraction, so the difference of two ints cannot overflow.
  aniText->SetText(fmt::format("+ {}", std::int64_t{coins} - coinN));
  CanvasGroup& group = *canvasGroupAddMoney;
  Node& gain = group.node();
  gain.SetActive(true);
  // Stops a gain still in motion before the start pose is set; its tweens would otherwise pull
  // against the new ones.
  Tween::KillAll(&gain);
  group.alpha = kGainStart.alpha;
  gain.transform().anchoredPosition.y = kGainStart.y;

  // Join runs together with the tween appended before it, so the fade and the move share each half
  // second, with the hold between them.
  Sequence::For(&gain)
      .Append(Tween::Fade(group, kGainShown.alpha, kGainMoveSeconds))
      .Join(Tween::AnchoredY(gain, kGainShown.y, kGainMoveSeconds))
      .AppendInterval(kGainHoldSeconds)
      .Append(Tween::Fade(group, kGainEnd.alpha, kGainMoveSeconds))
      .Join(Tween::AnchoredY(gain, kGainEnd.y, kGainMoveSeconds))
      .OnComplete({&gain, [&gain] { gain.SetActive(false); }});
}

void GetMoneyButtonContrl::OnSwitchEarn(bool value) { node().SetActive(value); }

void GetMoneyButtonContrl::OnValueChanged_FirstAchievement(bool value) {
  // With the switch off the hint keeps the state it has, whichever value comes.
  if (!VantorUtils::On(StaticOnlineParams::useWithdrawalHint_HandAndBubble)) return;
  firstAchievementGuide->SetActive(value);
}

}  // namespace kalvora
