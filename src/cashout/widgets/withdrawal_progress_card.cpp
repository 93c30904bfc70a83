/*
 * Fills the card from the user info and then decides whether to hide it, so a card may be written
 * and switched off in the same call. Coins, price, name and worth all come from that one record,
 * and nothing is kept here between calls.
 */
#include "cashout/widgets/withdrawal_progress_card.hpp"

#include "engine/templates/binder.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"
#include "ui/texts/locale_mgr.hpp"
#include "ui/tools.hpp"

namespace kalvora {

void WithdrawalProgressCard::Bind(Binder& binder) {
  binder.Link("m_DescribeText", m_DescribeText);
  binder.Link("m_ProgressText", m_ProgressText);
  binder.Link("m_ProgressSlider", m_ProgressSlider);
  binder.Link("m_CardText", m_CardText);
}

void WithdrawalProgressCard::UpdateWithdrawProgressCard() {
  const UseInfo* userInfo = ServerUserInoMgr::UserInfo();
  if (userInfo) {
    SetValue(*userInfo);
    UpdateDescribeText(*userInfo);
  }
  // Each of the three is enough to hide the card: no user info, a maximum of 0 coins, or a card
  // background that is not to be shown.
  if (!userInfo || RewardMgr::m_maxCoin() == 0 || !RewardMgr::IsShowCardBg()) {
    node().SetActive(false);
  }
}

void WithdrawalProgressCard::SetValue(const UseInfo& userInfo) {
  const int coins = userInfo.coin;
  const int price = userInfo.goods.coin;
  m_ProgressText->SetText(Tools::OnValueThousandBits(coins) + "/" +
                          Tools::OnValueThousandBits(price));
  // A price of 0 or less leaves the slider at 0 instead of dividing by it; 300 of 1200 coins give
  // 0.25.
  m_ProgressSlider->SetValue(price > 0 ? static_cast<float>(coins) / static_cast<float>(price) : 0);
  m_CardText->SetText(userInfo.goods.name);
  Log::Info("WithdrawalProgressCard {}", m_ProgressText->text());
}

void WithdrawalProgressCard::UpdateDescribeText(const UseInfo& userInfo) {
  // The cash is text; if it cannot be read as a number, the worth is shown as 0.
  const double cash = ParseNumber<double>(userInfo.goods.cash).value_or(0);
  const std::string worth =
      userInfo.goods.symbol + Tools::OnValueThousandBits(cash, userInfo.decimals);
  m_DescribeText->SetText(FillIn(LocaleMgr::withdrawalProgressCardPopUpSliderdes1(), worth));
}

}  // namespace kalvora
