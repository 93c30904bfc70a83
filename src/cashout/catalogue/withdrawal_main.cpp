/*
 * Shows the balance, the channels and the goods cards from one copy of the server manager's goods
 * reply. RefreshUI takes a new copy, clears the cards and leaves the refill to a timer;
 * OnBuyRefresh takes a copy and refills the present cards at once. Both fills go through
 * itemOneable, which also starts the routine that places the hand. The copy and the refresh action
 * are kept in app state and not in the popup, so cards and forms reach them through static
 * accessors.
 */
#include "cashout/catalogue/withdrawal_main.hpp"

#include <algorithm>

#include "cashout/catalogue/coin_item_button.hpp"
#include "cashout/purse/panel_pix.hpp"
#include "cashout/server/server_withdraw_mgr.hpp"
#include "core/crypto_prefs.hpp"
#include "core/data_user.hpp"
#include "core/game_data_manager.hpp"
#include "core/interface_scene_const.hpp"
#include "core/util/u_hierarchy.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "sdk/online/static_online_params.hpp"
#include "sdk/vantor_utils.hpp"
#include "ui/popups/pop_manager.hpp"
#include "ui/tools.hpp"

namespace kalvora::PopUpUI {
namespace {

constexpr char path[] = "WithdrawalPanel/WithdrawalMain";

constexpr float durationWaitItemRefresh = 0.3f;  // Seconds until the cards are built.
constexpr float kHandDelaySeconds = 0.5f;
constexpr Vec2 kHandFromCard{0, -67};
constexpr float kFirstOfTwoTogglesX = -200;

struct State {
  WithdrawalData m_jsonData;
  Action m_OnBuyRefresh;
};

// Gift cards have a panel of their own.
bool IsListed(const WithDrawalGoodsData& goods) {
  return goods.Is(WithDrawGoodsType::draw_cash) || goods.Is(WithDrawGoodsType::draw_countdown);
}

// Asks only for a full share and goods that are not disabled; the enable flag plays no part in
// where the hand points.
bool IsTutorial(const WithDrawalGoodsData& goods) {
  return goods.disable != 1 && WithdrawalMain::m_jsonData().ProgressTowards(goods) >= 1;
}

// Without a channel the toggle is hidden and its label keeps the old text.
void ShowChannel(Toggle& toggle, Text& label, const WithDrawalPhoneData* channel) {
  toggle.node().SetActive(channel != nullptr);
  if (channel) label.SetText(channel->name);
}

std::string CountText(int count) { return "X " + Tools::OnValueThousandBits(count); }

}  // namespace

WithdrawalMain* WithdrawalMain::Show() { return Open(path); }

WithdrawalData& WithdrawalMain::m_jsonData() { return AppState<State>().m_jsonData; }

Action& WithdrawalMain::m_OnBuyRefresh() { return AppState<State>().m_OnBuyRefresh; }

void WithdrawalMain::Bind(Binder& binder) {
  binder.Link("m_CloseButton", m_CloseButton);
  binder.Link("m_historyButton", m_historyButton);
  binder.Link("m_tutorial_History", m_tutorial_History);
  binder.Link("m_Coinimage", m_Coinimage);
  binder.Link("DesText", DesText);
  binder.Link("DesSmallText", DesSmallText);
  binder.Link("m_RPimage", m_RPimage);
  binder.Link("RPDesText", RPDesText);
  binder.Link("RPDesSmallText", RPDesSmallText);
  binder.Link("DesAmazonText", DesAmazonText);
  binder.Link("togFirst", togFirst);
  binder.Link("textFirst", textFirst);
  binder.Link("togSecond", togSecond);
  binder.Link("textSecond", textSecond);
  binder.Link("list", list);
  binder.Link("cardParent", cardParent);
  binder.Link("AmazonBG", AmazonBG);
  binder.Link("noGoods", noGoods);
  binder.Link("m_tutorial", m_tutorial);
  binder.Link("aniPixButton", aniPixButton);
  binder.Link("amzoneClickBtn", amzoneClickBtn);
  binder.Link("amazonCountText", amazonCountText);
  binder.Link("amazonSlider", amazonSlider);
}

void WithdrawalMain::OnCreate() {
  PopUpOf::OnCreate();
  PopManager::Ins().withdrawalMainPop.SetValue(true);
  m_OnBuyRefresh() = {this, &WithdrawalMain::OnBuyRefresh};
  togFirst->onValueChanged.Subscribe(this, &WithdrawalMain::TogFirst);
  togSecond->onValueChanged.Subscribe(this, &WithdrawalMain::TogSecond);
  m_historyButton->onClick.Subscribe(this, &WithdrawalMain::GetHistory);
  m_CloseButton->onClick.Subscribe(this, &WithdrawalMain::OnClose);
  amzoneClickBtn->onClick.Subscribe(this, &WithdrawalMain::AmazoneClick);
  // It stays like this for a player whose durians have passed every gift card.
  amazonSlider->SetValue(ServerWithdrawMgr::Ins()->amzoneGoods.empty() ? 0 : 1);
  // Comes last because it sets the gauge through ShowStanding: the value given above must be there
  // first, or it would overwrite the progress.
  RefreshUI();
}

void WithdrawalMain::OnClose() {
  PopUp::OnClose();
  PopManager::Ins().withdrawalMainPop.SetValue(false);
}

void WithdrawalMain::OnOK() {
  Log::Info("onclick");
  OnClose();
}

// The reply is taken first, since the later steps read m_jsonData and the chosen index. The cards
// follow after a delay, while the balance shows at once.
void WithdrawalMain::RefreshUI() {
  CryptoPrefs::SetInt("draw_guide", 1);
  GameDataManager::Instance().firstAchievement.SetValue(false);
  TakeGoodsReply();
  ShowChannels();
  OnCreatitem();
  ShowStanding();
}

// Leaves the toggles, the scroll position and any pending card timer alone.
void WithdrawalMain::OnBuyRefresh() {
  TakeGoodsReply();
  itemOneable();
  ShowStanding();
}

void WithdrawalMain::GetHistory() {
  DataUser::SetClickedWithdrawHistory(true);
  m_tutorial_History->SetActive(false);
  PopManager::Ins().Show(PopType::PopLoadingView);
  ServerWithdrawMgr::Post_QueryHistory(
      InterfaceSceneConst::interfaceSceneQueryWithdrawListWithdrawalHistory);
}

void WithdrawalMain::AmazoneClick() { PopManager::Ins().Show(PopType::AmazonWithdrawalPanel); }

void WithdrawalMain::HideTutorial() {
  showingTutorial_.Stop();
  m_tutorial->SetActive(false);
}

void WithdrawalMain::ShowHistoryTutorial() { m_tutorial_History->SetActive(true); }

void WithdrawalMain::TakeGoodsReply() {
  m_jsonData() = ServerWithdrawMgr::Ins()->dataGoods;
  // The chosen channel may be absent from a new reply. The choice then falls back to the first,
  // and the toggle is set without notifying, since indexFactory_ already holds the result.
  if (m_jsonData().Channel(indexFactory_)) return;
  indexFactory_ = 0;
  togFirst->SetOnWithoutNotify(true);
}

void WithdrawalMain::ChooseChannel(int index, bool isOn) {
  // Toggles also report being switched off, and only the one switched on may choose. The second
  // test spares a rebuild when the channel is already shown.
  if (!isOn || index == indexFactory_) return;
  indexFactory_ = index;
  RefreshUI();
}

// The span points into m_jsonData, so it must not be kept across TakeGoodsReply, which replaces
// that data. Without a channel it is empty, and the fill shows noGoods.
std::span<const WithDrawalGoodsData> WithdrawalMain::CurSelectedGoods() const {
  const WithDrawalPhoneData* channel = m_jsonData().Channel(indexFactory_);
  if (!channel) return {};
  return channel->goods;
}

void WithdrawalMain::ShowChannels() {
  const WithDrawalPhoneData* second = m_jsonData().Channel(1);
  ShowChannel(*togFirst, *textFirst, m_jsonData().Channel(0));
  ShowChannel(*togSecond, *textSecond, second);
  // A single toggle sits at 0; it moves left only to make room for the second.
  togFirst->transform().anchoredPosition.x = second ? kFirstOfTwoTogglesX : 0;
}

void WithdrawalMain::ShowStanding() {
  const WithdrawalData& user = m_jsonData();
  DesText->SetText(CountText(user.coin));
  DesSmallText->SetText("≈ " + user.coin2currency);
  DesAmazonText->SetText(CountText(user.durian));
  amazonCountText->SetText(CountText(user.durian));
  ShowGiftCardGauge();
  aniPixButton->UpdateState(user);
  SetNewUI();
}

// Towards the first card that the player's durians have not passed.
void WithdrawalMain::ShowGiftCardGauge() {
  const int durians = m_jsonData().durian;
  const auto& cards = ServerWithdrawMgr::Ins()->amzoneGoods;
  // The search needs the cards in ascending order of durians. With cards at 10, 20 and 50, a
  // player with 20 gets a full gauge for the 20 card, and one with 21 is measured against 50.
  const auto next = std::ranges::lower_bound(cards, durians, {}, &WithDrawalGoodsData::durian);
  // Past the last card the slider keeps its former range and value.
  if (next == cards.end()) return;
  amazonSlider->SetRange(0, static_cast<float>(next->durian));
  amazonSlider->SetValue(static_cast<float>(durians));
}

void WithdrawalMain::SetNewUI() {
  const bool cashStyle = VantorUtils::On(StaticOnlineParams::use_new_ui);
  m_RPimage->SetActive(cashStyle);
  m_Coinimage->SetActive(!cashStyle);
  // Copies the texts that ShowStanding has just written, with the large and small ones swapped, so
  // this must run after them.
  RPDesText->SetText(DesSmallText->text());
  RPDesSmallText->SetText(DesText->text());
}

void WithdrawalMain::OnCreatitem() {
  DestroyAllItem();
  list->SetProgress(0);
  noGoods->SetActive(false);
  AmazonBG->SetActive(true);
  // Drops a fill that is still waiting: two channel changes within 0.3 seconds lead to one fill,
  // counted from the second.
  timerCreateNewItem.Cancel();
  timerCreateNewItem = Timer::After(durationWaitItemRefresh, {this, &WithdrawalMain::itemOneable});
}

void WithdrawalMain::DestroyAllItem() {
  W::U_Hierarchy::DestoryAllSon(cardParent);
  // The list must be emptied along with the nodes, because CardAt builds a new card only when the
  // index equals its size.
  m_itemButton.clear();
}

// A hand that a fill has placed stays, even where this fill places none, until its card is tapped.
void WithdrawalMain::itemOneable() {
  // All cards go off first. Those beyond the new count stay hidden, and a reused card is activated
  // anew after SetData, which is what starts its countdown.
  for (CoinItemButton* card : m_itemButton) card->node().SetActive(false);

  std::size_t count = 0;
  bool handPlaced = false;
  for (const WithDrawalGoodsData& goods : CurSelectedGoods()) {
    if (!IsListed(goods)) continue;
    // Only listed goods advance the count, so skipped ones leave no gap among the cards.
    CoinItemButton& card = CardAt(count++);
    card.SetData(goods, WithDrawGoodsType::draw_cash);
    card.node().SetActive(true);

    if (handPlaced || !IsTutorial(goods)) continue;
    // The first goods that qualify get the hand; later ones are filled without it.
    handPlaced = true;
    card.SetHideTutorial(m_tutorial.get());
    showingTutorial_ = StartRoutine(ShowTutorial(&card.node()));
  }
  noGoods->SetActive(count == 0);
  AmazonBG->SetActive(false);
}

// Builds the card if it is the next one.
CoinItemButton& WithdrawalMain::CardAt(std::size_t index) {
  // The index may be at most the present size. The fill keeps to this by counting up from 0.
  if (index == m_itemButton.size()) {
    // Created inactive, so that OnEnable does not run before the caller has given the card its
    // goods.
    Node& card = InstantiateInactive(CoinItemButton::kView, cardParent);
    card.SetName(fmt::format("{}_{}", card.name(), index));
    m_itemButton.emplace_back(card.Get<CoinItemButton>());
  }
  return *m_itemButton[index];
}

Routine WithdrawalMain::ShowTutorial(Ref<Node> pos) {
  // The new cards need their places before Reveal can scroll to one. The hand's position is read
  // only after the wait, from where the card then stands.
  LayOutNow(list->content());
  list->Reveal(*pos);
  co_await Seconds{kHandDelaySeconds};
  if (!pos) co_return;  // A new fill has taken the cards away.
  m_tutorial->transform().SetPosition(pos->transform().Position() + kHandFromCard);
  m_tutorial->SetActive(true);
}

}  // namespace kalvora::PopUpUI
