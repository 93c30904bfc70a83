/*
 * Fills one goods card and routes its tap. SetData stores the goods, writes the texts and picks
 * the state from the server manager's standing; when the card is next enabled, a routine counts
 * down and turns the card over at zero. GetTaskShow checks the same goods against the current
 * standing to post a toast, query again, say what is missing or open the next popup. SetData has
 * to come before activation, because OnEnable looks at the stored countdown.
 */
#include "cashout/catalogue/coin_item_button.hpp"

#include "cashout/catalogue/withdrawal_main.hpp"
#include "cashout/gift_cards/amazon_withdrawal_panel.hpp"
#include "cashout/server/server_withdraw_mgr.hpp"
#include "core/interface_scene_const.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "rewards/server/server_toast_mgr.hpp"
#include "sdk/bridge/sdk_interface_call_back_const.hpp"
#include "ui/popups/pop_manager.hpp"
#include "ui/texts/locale_mgr.hpp"
#include "ui/tools.hpp"

namespace kalvora {
namespace {

using PopUpUI::WithdrawalMain;

constexpr Color kUsedUpTint = Color::FromBytes(165, 167, 171, 172);
// Dearer goods tell their days only in the list of requirements.
constexpr int maxcoin = 1'000'000;

// A gift card has a line less, so its name sits lower.
constexpr float kCashNameY = 12;
constexpr float kGiftCardNameY = -12;

// The terms of the limit texts.
constexpr char i2_time[] = "withdrawal/time";
constexpr char i2_times[] = "withdrawal/times";
constexpr char i2_time_a_day[] = "withdrawal/time a day";
constexpr char i2_times_a_day[] = "withdrawal/times a day";
constexpr char i2_newwer[] = "withdrawal/newer";
constexpr char i2_tomorrow[] = "withdrawal/tomorrow";

// The values of `category_num`.
constexpr int kForNewcomers = 1;
constexpr int kLimited = 2;
constexpr int kWithoutText = 3;

// Returns the manager's own data and not a copy, so each state change and tap is judged by the
// goods reply it holds at that moment.
const WithdrawalData& Standing() { return ServerWithdrawMgr::Ins()->dataGoods; }

// The daily wording is used only when the daily limit is the tighter one: 1 a day out of 5 gives
// "time a day", while 3 a day out of 3 gives "times". A daily limit below 2, 0 included, takes the
// singular.
std::string_view LimitTerm(const WithDrawalGoodsData& goods) {
  const bool once = goods.draw_day_max < 2;
  if (goods.draw_day_max < goods.draw_life_max) {
    return once ? i2_time_a_day : i2_times_a_day;
  }
  return once ? i2_time : i2_times;
}

std::string LimitText(const WithDrawalGoodsData& goods) {
  using LocaleMgr::GetTranslation;
  // Tested before the category, so goods for newcomers show this text too while they are disabled.
  if (goods.enable == 0 && goods.disable == 1) return GetTranslation(i2_tomorrow);
  if (goods.category_num == kForNewcomers) return GetTranslation(i2_newwer);
  if (goods.category_num == kLimited) {
    return FillIn(GetTranslation(LimitTerm(goods)), goods.draw_day_max);
  }
  // Only this category is logged; other unknown ones pass silently. Both end in an empty text, for
  // which SetInfoValue hides the line.
  if (goods.category_num == kWithoutText) Log::Error("Goods {} have no limit text", goods.id);
  return "";
}

// Rounded down, so that 100 means done. The slack keeps 0.29 from coming out as 28.
int WholePercent(double share) { return static_cast<int>(share * 100 + 1e-9); }

void SayWhatIsMissing(const std::string& pattern, int has, int needs) {
  // Widened before the subtraction, so that no pair of ints can overflow it. With 38 of 50, the
  // text is filled with 12.
  const std::string message = FillIn(pattern, std::int64_t{needs} - has);
  PopManager::Ins().ShowLuckTimeResult(false, "", 0, 0, nullptr, message);
}

}  // namespace

// Hours are not wrapped at a day: 90000 seconds give "25:00:00".
std::string CountdownText(int seconds) {
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void CoinItemButton::Bind(Binder& binder) {
  binder.Link("m_Button", m_Button);
  binder.Link("DesText", DesText);
  binder.Link("goCash", goCash);
  binder.Link("CoinDesText1", CoinDesText1);
  binder.Link("goMaxFruit", goMaxFruit);
  binder.Link("valueMaxFruit", valueMaxFruit);
  binder.Link("goVideos", goVideos);
  binder.Link("valueVideos", valueVideos);
  binder.Link("goDaysRequired", goDaysRequired);
  binder.Link("valueDaysRequired", valueDaysRequired);
  binder.Link("goCountDown", goCountDown);
  binder.Link("valueCountDown", valueCountDown);
  binder.Link("goInfo", goInfo);
  binder.Link("valueInfoTimes", valueInfoTimes);
  binder.Link("whenReady", whenReady);
  binder.Link("whenLocked", whenLocked);
  binder.Link("whenOver", whenOver);
  binder.Link("progress", progress);
  binder.Link("valueProgress", valueProgress);
}

void CoinItemButton::OnCreate() { m_Button->onClick.Subscribe(this, &CoinItemButton::GetTaskShow); }

void CoinItemButton::OnEnable() {
  if (HasCountdown()) StartRoutine(SetCountText());
}

void CoinItemButton::SetData(const WithDrawalGoodsData& goodsdata,
                             WithDrawGoodsType withgoodsType) {
  m_goodsdata = goodsdata;
  m_withgoodsType = withgoodsType;
  // Has to follow the new m_goodsdata, which HasCountdown reads, and precede ShowState, which asks
  // HasRunOut. Otherwise a reused card would be judged by the seconds left from its former goods.
  counttime = HasCountdown() ? goodsdata.countdown : -1;

  DesText->SetText(goodsdata.name);
  DesText->transform().anchoredPosition.y = IsGiftCard() ? kGiftCardNameY : kCashNameY;
  goCash->SetActive(!IsGiftCard());
  CoinDesText1->SetText(Tools::OnValueThousandBits(goodsdata.coin) + LocaleMgr::commonCoin());
  goMaxFruit->SetActive(IsGiftCard());
  valueMaxFruit->SetText(std::to_string(goodsdata.durian));
  goVideos->SetActive(goodsdata.reward_ad > 0);
  valueVideos->SetText(std::to_string(goodsdata.reward_ad));
  goCountDown->SetActive(HasCountdown());
  SetInfoValue();
  m_Button->node().Get<Image>()->SetColor(goodsdata.disable == 1 ? kUsedUpTint : kWhite);
  ShowState();
}

// A countdown takes the place of both texts.
void CoinItemButton::SetInfoValue() {
  const bool shown = !IsGiftCard() && !HasCountdown();
  const std::string limit = IsGiftCard() ? "" : LimitText(m_goodsdata);
  valueInfoTimes->SetText(limit);
  goInfo->SetActive(shown && !limit.empty());

  const int days = m_goodsdata.active_days;
  valueDaysRequired->SetText(FillIn(LocaleMgr::commonDays(), days));
  // Goods of exactly 1,000,000 coins still show their days.
  goDaysRequired->SetActive(shown && days > 0 && m_goodsdata.coin <= maxcoin);
}

void CoinItemButton::ShowState() {
  const double share = Standing().ProgressTowards(m_goodsdata);
  const bool over = m_goodsdata.disable == 1 || HasRunOut();
  // The way to a gift card does not ask whether the server has enabled it.
  const bool ready = share >= 1 && (IsGiftCard() || m_goodsdata.enable == 1);
  // The three conditions exclude one another and leave no gap, so exactly one node is active
  // afterwards. Disabled goods count as over even when the player has reached a full share.
  whenOver->SetActive(over);
  whenReady->SetActive(!over && ready);
  whenLocked->SetActive(!over && !ready);
  progress->SetValue(static_cast<float>(share));
  valueProgress->SetText(fmt::format("{}%", WholePercent(share)));
}

// Counts from the full countdown again at each activation. With 2 seconds it shows 00:00:02,
// 00:00:01 and 00:00:00; at 0 HasRunOut becomes true and the card is redrawn as over. The loop
// leaves counttime at -1, which still counts as run out.
Routine CoinItemButton::SetCountText() {
  for (counttime = m_goodsdata.countdown; counttime >= 0; --counttime) {
    valueCountDown->SetText(CountdownText(counttime));
    if (HasRunOut()) ShowState();
    co_await Seconds{1};
  }
}

// The order of the checks matters. Disabled goods give only a toast, even with their countdown run
// out, and goods that have run out are queried again before any balance is compared.
void CoinItemButton::GetTaskShow() {
  if (tutorial_) tutorial_->SetActive(false);
  if (m_goodsdata.disable == 1) {
    return ServerToastMgr::Post(LocaleMgr::withdrawalAvailableomorrow());
  }
  if (HasRunOut()) return QueryGoodsAgain();
  if (IsGiftCard()) return TakeGiftCard();
  TakeCash();
}

void CoinItemButton::QueryGoodsAgain() {
  ServerToastMgr::ToastNetError("", SDKInterfaceCallBackConst::GetTaskShow);
  // Refills the catalogue from the reply already held, before the new query is posted.
  WithdrawalMain::m_OnBuyRefresh()();
  ServerWithdrawMgr::Post_Goods(InterfaceSceneConst::interfaceSceneQueryGoodsCoinItemButton);
  ServerWithdrawMgr::isCoinOrWithdrawQueryGoods() = true;
}

// Durians are checked before videos, so a player who is short of both is told only about the
// durians.
void CoinItemButton::TakeGiftCard() {
  const WithdrawalData& user = Standing();
  if (user.durian < m_goodsdata.durian) {
    return SayWhatIsMissing(LocaleMgr::withdrawalUnDurain(), user.durian, m_goodsdata.durian);
  }
  if (user.reward_ad < m_goodsdata.reward_ad) {
    return SayWhatIsMissing(LocaleMgr::withdrawalUnADs(), user.reward_ad, m_goodsdata.reward_ad);
  }
  PopUpUI::AmazonWithdrawalPanel::SetClose();
  PopManager::Ins().Show(PopType::WithdrawalamazonPhone, {m_goodsdata});
}

void CoinItemButton::TakeCash() {
  const int coins = Standing().coin;
  if (coins < m_goodsdata.coin) {
    return SayWhatIsMissing(LocaleMgr::withdrawalUnCoin(), coins, m_goodsdata.coin);
  }
  // There may be no open catalogue to ask, in which case the first channel is used.
  const WithdrawalMain* catalogue = WithdrawalMain::instance();
  const int channel = catalogue ? catalogue->indexFactory() : 0;
  // For goods without a countdown, counttime is -1 here.
  PopManager::Ins().ShowWithdrawalTag(m_goodsdata, counttime, channel);
}

}  // namespace kalvora
