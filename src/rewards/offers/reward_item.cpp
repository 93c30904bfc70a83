/*
 * Builds what an offer shows and hands it to the reward popup. A kind's constructor fills the base
 * fields and then calls Compose, which settles the ad type, the three value texts and the wording
 * through virtual methods that a kind may override. ShowVideoPop then passes a copy to the popup
 * manager, so the popup works on a finished offer of its own.
 */
#include "rewards/offers/reward_item.hpp"

#include <cmath>
#include <limits>

#include "core/game_data_manager.hpp"
#include "engine/base/strings.hpp"
#include "rewards/ad_block/block_ad_mgr.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "rewards/offers/video_pop_up.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"
#include "rewards/verification/error_mgr.hpp"
#include "sdk/online/static_online_params.hpp"
#include "sdk/vantor_utils.hpp"
#include "ui/popups/pop_manager.hpp"
#include "ui/texts/locale_mgr.hpp"
#include "ui/tools.hpp"

namespace kalvora {
namespace {

// The most that a video and all its doubles can bring.
int StandardCap() {
  using namespace StaticOnlineParams;
  const double perVideo = VantorUtils::OnlineParametersIntByAppStart(coins_max_reward);
  const double doubles = VantorUtils::OnlineParametersIntByAppStart(ad_max_double_times);
  // With 100 coins a video and 3 doubles the cap is 100 * (3 + 1) = 400. The sum is done in double
  // and clamped at the end, so large parameters cannot overflow an int.
  return SaturatingCast<int>(perVideo * (doubles + 1));
}

// What the coins are worth, with the currency's symbol.
std::string CashText(int coins) {
  // A rate of next to nothing makes an absurd worth, which shows as none, like a rate of nothing.
  const double worth = coins / static_cast<double>(RewardMgr::coin2cash());
  // At a rate of 0, 500 coins give infinity and 0 coins give NaN. Both fail this comparison, so
  // the cash becomes 0.
  const double cash = std::abs(worth) <= std::numeric_limits<float>::max() ? worth : 0;
  const UseInfo* user = RewardItem::userInfo();
  if (!user) return Tools::OnValueThousandBits(cash, false);
  return user->goods.symbol + Tools::OnValueThousandBits(cash, user->decimals);
}

std::string MainButtonText(EuAdType adType) {
  if (adType == EuAdType::adDouble) return LocaleMgr::giftWindowDouble();
  return adType == EuAdType::adTake ? LocaleMgr::giftWindowTake() : LocaleMgr::giftWindowCollect();
}

}  // namespace

// Compose is not called here: during the base constructor, virtual calls would not reach the
// kind's overrides.
RewardItem::RewardItem(EuRewardMoudleType moduleType, std::optional<PremData> data,
                       std::string random, bool collect)
    : serverJson(std::move(data)),
      moduleType(moduleType),
      random(std::move(random)),
      collect(collect) {}

void RewardItem::Compose() {
  // The ad type comes first because UpdateUiData chooses its words by it.
  UpdateAdType();
  UpdateValue();
  UpdateUiData();
}

void RewardItem::ShowVideoPop() const {
  // Barred rewards also close a reward popup that is already open, whereas a blocking error popup
  // below leaves it as it is.
  if (!GameDataManager::Instance().isShowReward || BlockAdMgr::BlockedAd()) {
    return PopUpUI::VideoPopUP::SetClose();
  }
  if (ErrorMgr::IsBlockingPopupOpen()) return;
  // The caller's offer may be a temporary. Copy keeps the concrete kind, so its overrides still
  // work in the popup.
  PopManager::Ins().Show(PopType::VideoPopUP, {Copy()});
}

const UseInfo* RewardItem::userInfo() { return ServerUserInoMgr::UserInfo(); }

void RewardItem::UpdateValue() {
  valueCoin = GetValue_Coin();
  valueMoney = GetValue_Money();
  valueCoin2Money = GetValue_Coini2Money();
}

void RewardItem::UpdateAdType() {
  // A local offer keeps the field's initial value, adTake.
  if (!serverJson) return;
  adType = serverJson->OffersMore() ? EuAdType::adDouble : EuAdType::collect;
}

void RewardItem::UpdateUiData() {
  const bool take = adType == EuAdType::adTake;
  const bool doubles = adType == EuAdType::adDouble;
  uiData = {
      .strTitle = take ? LocaleMgr::giftWindowMaxCoins() : LocaleMgr::giftWindowCongratulations(),
      .strOk = MainButtonText(adType),
      .strNoThanks = doubles ? LocaleMgr::giftWindowCollect() : LocaleMgr::giftWindowOnlyAdsNo(),
      .isShowImgMax = take,
      .isShowImgX2 = doubles,
      .isOpenLetter = !take,
  };
}

int RewardItem::GetMaxCoin() const { return serverJson ? serverJson->amount : StandardCap(); }

std::string RewardItem::GetValue_Coin() const {
  return "+" + Tools::OnValueThousandBits(MaxCoin());
}

// For a reply this is only where the popup's count starts.
std::string RewardItem::GetValue_Money() const {
  if (serverJson) return fmt::format("+{}{}", serverJson->symbol, RewardMgr::m_RP_maxCoin());
  return "+" + CashText(MaxCoin());
}

std::string RewardItem::GetValue_Coini2Money() const { return "≈" + CashText(MaxCoin()); }

}  // namespace kalvora
