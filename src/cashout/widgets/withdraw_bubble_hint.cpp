/*
 * Redraws the gauge when one of three coin values in the hub changes, and the title when the
 * goods' text does. A tap replaces the title and starts a timer that ends in OnValueChanged_Rp,
 * the method that writes the ordinary title, so the old text need not be kept. Start calls both
 * redraws once to fill the bubble.
 */
#include "cashout/widgets/withdraw_bubble_hint.hpp"

#include "core/game_data_manager.hpp"
#include "core/keybord_mgr.hpp"
#include "engine/base/random.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "ui/texts/locale_mgr.hpp"
#include "ui/tools.hpp"
#include "ui/widgets/gauge.hpp"

namespace kalvora {
namespace {

constexpr float kMissingShownSeconds = 3;

// Turns a backslash followed by an n, two characters in the translated text, into one real line
// break.
std::string WithLineBreaks(std::string_view term) {
  return ReplaceAll(LocaleMgr::GetTranslation(term), "\\n", "\n");
}

}  // namespace

void WithdrawBubbleHint::Bind(Binder& binder) {
  binder.Link("button", button);
  binder.Link("title", title);
  binder.Link("progress", progress);
  binder.Link("valueProgress", valueProgress);
}

void WithdrawBubbleHint::Start() {
  GameDataManager& hub = GameDataManager::Instance();
  button->onClick.Subscribe(this, &WithdrawBubbleHint::OnTapped);
  hub.RP.OnValueChanged.Subscribe(this, &WithdrawBubbleHint::OnValueChanged_Rp);
  for (Data* coins : {&hub.coinNumber, &hub.GetAnotherCoin, &hub.NextNeedCoin}) {
    coins->OnValueChanged.Subscribe(this, &WithdrawBubbleHint::UpdateWithdrawBubble);
  }
  UpdateWithdrawBubble();
  OnValueChanged_Rp();
}

// The W key puts random coins and a random price into the hub itself, so whatever else follows
// these values changes with the bubble.
void WithdrawBubbleHint::Update() {
  if (!KeybordMgr::GetKeyDown(Key::W)) return;
  GameDataManager& hub = GameDataManager::Instance();
  hub.coinNumber.SetValue(Random().Range(30, 70));
  hub.NextNeedCoin.SetValue(Random().Range(100, 200));
}

void WithdrawBubbleHint::UpdateWithdrawBubble() {
  const GameDataManager& hub = GameDataManager::Instance();
  const int coins = hub.coinNumber.value();
  const int price = hub.NextNeedCoin.value();
  progress->node().SetActive(price > 0);
  // Keeps a price of 0 from becoming the divisor. 45 coins against 150 give 0.3 and "45/150"; more
  // coins than the price give a ratio above 1.
  if (price <= 0) return;
  progress->UpdateGauge(static_cast<float>(coins) / static_cast<float>(price));
  valueProgress->SetText(fmt::format("{}/{}", coins, price));
}

void WithdrawBubbleHint::OnValueChanged_Rp() {
  const std::string pattern = LocaleMgr::withdrawalOptimization_1();
  // Without a translation the title stays as it was.
  if (pattern.empty()) return Log::Error("翻译不全");
  title->SetText(FillIn(pattern, GameDataManager::Instance().RP.value()));
}

void WithdrawBubbleHint::OnTapped() {
  // With nothing missing, a tap leaves the title alone.
  if (GameDataManager::Instance().GetAnotherCoin.value() <= 0) return;
  BubbleChanged();
  // Without this, the timer of an earlier tap would cut the new text short.
  titleTimer_.Cancel();
  titleTimer_ = Timer::After(kMissingShownSeconds, {this, &WithdrawBubbleHint::OnValueChanged_Rp});
}

void WithdrawBubbleHint::BubbleChanged() {
  const GameDataManager& hub = GameDataManager::Instance();
  const std::string goods = hub.RP.value();
  if (RewardMgr::IsUseNewUI()) {
    const float missing = hub.GetAnotherPR.value();
    const std::string cash =
        hub.PRSymbol.value() + Tools::OnValueThousandBits(missing, missing != std::floor(missing));
    return title->SetText(FillIn(WithLineBreaks("WithdrawalText 1"), cash, goods));
  }
  title->SetText(FillIn(WithLineBreaks("WithdrawalText"), hub.GetAnotherCoin.value(), goods));
}

}  // namespace kalvora
