/*
 * Sends the cash-out's requests to the host and deals with the replies: goods, history and the
 * result of a submission. A reply is parsed, stored in the manager if it is good, and then leads
 * to popups or events. Between request and reply the intent is kept in flags in State, which other
 * code sets through the accessors and RouteGoods reads to choose what opens. Without IsUseAnd,
 * sample replies go through the same handlers.
 */
#include "cashout/server/server_withdraw_mgr.hpp"

#include <algorithm>

#include "cashout/catalogue/withdrawal_main.hpp"
#include "cashout/gift_cards/amazon_withdrawal_panel.hpp"
#include "cashout/results/withdrawal_reduce_mgr.hpp"
#include "cashout/server/editor_withdrawal.hpp"
#include "core/game_data_manager.hpp"
#include "core/interface_scene_const.hpp"
#include "engine/storage/prefs.hpp"
#include "rewards/server/server_mgr.hpp"
#include "rewards/server/server_reply.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"
#include "rewards/verification/error_mgr.hpp"
#include "sdk/bridge/sdk_interface_call_back_const.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {
namespace {

namespace Reply = SDKInterfaceCallBackConst;
using PopUpUI::WithdrawalMain;

// Lives in AppState rather than in the manager, so the static accessors work without a manager
// object.
struct State {
  bool isShowWithDrawTip = false;
  bool isCoinOrWithdrawQueryGoods = false;
  bool isHomeAmazonClick = false;
  AccessGoodType accessGoodType = AccessGoodType::None;
  int withDrawRebatesGoodId = 0;
  Event<const std::string&> onFinish_Histroy;
  Event<const std::string&> onFinish_SubmitResult;
};

// Ends the wait and keeps a good reply in that field of the manager. Null for a failed one.
template <class Record>
ServerWithdrawMgr* Keep(Record ServerWithdrawMgr::*field, std::optional<Record> reply) {
  // Done before the result is looked at, so a failed reply also takes the loading view down.
  PopManager::Ins().HidePopLoadingView();
  ServerWithdrawMgr* manager = reply ? ServerWithdrawMgr::Ins() : nullptr;
  if (manager) manager->*field = std::move(*reply);
  return manager;
}

// A refusal may quote the account that was typed, so its report goes to the host but not to the
// log.
std::optional<WithdrawResult> ReadSubmitReply(std::string_view json) {
  // The old setting is remembered, so logging that was already off stays off after the read.
  const bool wasLogging = Log::IsEnabled();
  Log::SetEnabled(false);
  auto reply = ReadReply<WithdrawResult>(json, Reply::withDraw_Finish);
  Log::SetEnabled(wasLogging);
  if (!reply) Log::Warning("The cash-out has failed");
  return reply;
}

std::vector<WithDrawalGoodsData> GiftCardsOf(const WithdrawalData& data) {
  std::vector<WithDrawalGoodsData> cards;
  for (const WithDrawalPhoneData& channel : data.factories.list) {
    for (const WithDrawalGoodsData& goods : channel.goods) {
      if (!goods.Is(WithDrawGoodsType::draw_gift_card)) continue;
      // Several channels may offer the same id; the first one met is kept.
      if (std::ranges::count(cards, goods.id, &WithDrawalGoodsData::id) > 0) continue;
      cards.push_back(goods);
    }
  }
  // Ordered by durian from low to high, with the reply's order kept among equals. The sample cards
  // come out as 1, 100, 200, 300.
  std::ranges::stable_sort(cards, {}, &WithDrawalGoodsData::durian);
  return cards;
}

// The name is the server's, so its mark is kept apart from the game's own keys. A mark that an
// older build stored under the bare name is not read, and that goods is tipped once more.
std::string TipShownKey(const WithDrawalGoodsData& goods) { return "withdrawTip_" + goods.name; }

// The first goods that can be had and whose name has never been tipped.
std::optional<WithDrawalGoodsData> TipCandidateOf(const WithdrawalData& data) {
  for (const WithDrawalPhoneData& channel : data.factories.list) {
    for (const WithDrawalGoodsData& goods : channel.goods) {
      // The mark goes by name, so goods of the same name in another channel count as tipped as
      // well.
      if (goods.enable == 1 && Prefs::GetInt(TipShownKey(goods)) == 0) return goods;
    }
  }
  return std::nullopt;
}

void OpenCatalogue() {
  PopUpUI::AmazonWithdrawalPanel::SetClose();
  PopManager::Ins().Show(PopType::WithdrawalMain);
}

void AcceptTip() {
  // Cleared before the catalogue opens, so an old wish does not make the next goods reply open it
  // again.
  ServerWithdrawMgr::isCoinOrWithdrawQueryGoods() = false;
  ServerWithdrawMgr::accessGoodType() = AccessGoodType::None;
  OpenCatalogue();
}

void ShowTip(const WithDrawalGoodsData& goods) {
  // A tip held back here or by the check below is not marked, so a later goods reply can offer it
  // again.
  if (GameDataManager::Instance().loadFinish.value() != 1) return;
  if (ErrorMgr::IsBlockingPopupOpen()) return;
  PopManager::Ins().Show(PopType::WithdrawTipPopUpView, {goods, Action{AppOwner(), AcceptTip}});
  Prefs::SetInt(TipShownKey(goods), 1);
}

void RouteGoods(const std::optional<WithDrawalGoodsData>& tip) {
  State& state = AppState<State>();
  const bool forGiftCards = state.accessGoodType == AccessGoodType::GetAmazonClick;
  // The branches are tried in order and a reply takes one at most. With GetAmazonClick set but no
  // click from home, the catalogue is skipped and a tip is still possible.
  if (state.isHomeAmazonClick && forGiftCards) {
    PopManager::Ins().Show(PopType::AmazonWithdrawalPanel);
    state.isHomeAmazonClick = false;
  } else if (state.isCoinOrWithdrawQueryGoods && !forGiftCards) {
    OpenCatalogue();
    state.isCoinOrWithdrawQueryGoods = false;
    state.isShowWithDrawTip = false;
  } else if (tip && state.isShowWithDrawTip) {
    ShowTip(*tip);
  }
}

// Gets the review by value, so it stays the same if the manager's result is replaced while the
// popups open.
void ShowResult(AutoReviewReduce review) {
  PopManager::Ins().Show(PopType::WithdrawalSuccess);
  if (WithdrawalReduceMgr::IsUse() && review.status == 1) {
    PopManager::Ins().Show(PopType::WitdthdrawalReduceCoin, {review.reduce_coin});
  }
  ServerUserInoMgr::Post(InterfaceSceneConst::interfaceSceneQueryUserInfoWithDrawFinish);
}

}  // namespace

bool& ServerWithdrawMgr::isShowWithDrawTip() { return AppState<State>().isShowWithDrawTip; }

bool& ServerWithdrawMgr::isCoinOrWithdrawQueryGoods() {
  return AppState<State>().isCoinOrWithdrawQueryGoods;
}

bool& ServerWithdrawMgr::isHomeAmazonClick() { return AppState<State>().isHomeAmazonClick; }

AccessGoodType& ServerWithdrawMgr::accessGoodType() { return AppState<State>().accessGoodType; }

int& ServerWithdrawMgr::withDrawRebatesGoodId() { return AppState<State>().withDrawRebatesGoodId; }

Event<const std::string&>& ServerWithdrawMgr::onFinish_Histroy() {
  return AppState<State>().onFinish_Histroy;
}

Event<const std::string&>& ServerWithdrawMgr::onFinish_SubmitResult() {
  return AppState<State>().onFinish_SubmitResult;
}

void ServerWithdrawMgr::Post_Goods(std::string_view scene) {
  // In this case the reply has been handled by the time the call returns; a flag set afterwards is
  // seen by a later reply.
  if (!ServerMgr::IsUseAnd()) return EditorWithdrawal::EditorReback_QueryGoodsFinish();
  ServerMgr::JavaObj().Call("queryGoodsNew", scene);
}

void ServerWithdrawMgr::Post_QueryHistory(std::string_view scene) {
  if (!ServerMgr::IsUseAnd()) return EditorWithdrawal::EditorReback_QueryHistory();
  ServerMgr::JavaObj().Call("queryWithdrawList", scene);
}

void ServerWithdrawMgr::Post_SubmitWithdrawal(int goodsId, std::string_view fullName,
                                              std::string_view drawAccount,
                                              std::string_view factory, std::string_view extra,
                                              std::string_view category, std::string_view scene) {
  if (!ServerMgr::IsUseAnd()) return EditorWithdrawal::EditorReback_SubmitWithDraw();
  // The arguments go by position, and six of the seven are text, so two swapped ones would still
  // compile.
  ServerMgr::JavaObj().Call("withDraw", goodsId, fullName, drawAccount, factory, extra, category,
                            scene);
}

void ServerWithdrawMgr::Post_LaunchReviewFlow() {
  if (!ServerMgr::IsUseAnd()) return EditorWithdrawal::EditorReback_OnLaunchWithdraw();
  ServerMgr::JavaObj().Call("launchReviewFlow");
}

void ServerWithdrawMgr::OnReceive_GoodsNew(const std::string& json) {
  ServerWithdrawMgr* manager = Keep(&ServerWithdrawMgr::dataGoods,
                                    ReadReply<WithdrawalData>(json, Reply::queryGoods_Finish));
  // A failed reply stops here and leaves the goods and gift cards of the last good one in place.
  if (!manager) return;
  manager->amzoneGoods = GiftCardsOf(manager->dataGoods);

  const auto tip = TipCandidateOf(manager->dataGoods);
  if (tip) isShowWithDrawTip() = true;
  if (WithdrawalMain::BoolPop()) {
    WithdrawalMain::instance()->RefreshUI();
    // An open catalogue already shows the goods, so the tip is dropped. It stays unmarked and can
    // come with a later reply.
    isShowWithDrawTip() = false;
  }
  RouteGoods(tip);
}

void ServerWithdrawMgr::OnReceive_History(const std::string& json) {
  if (Keep(&ServerWithdrawMgr::dataHistory,
           ReadReply<WithdrawHistorydata>(json, Reply::withDrawList_Finish))) {
    PopManager::Ins().Show(PopType::WithdrawalHistory);
  }
  // Raised for failed replies too, after the popup if there is one, with the raw JSON; a
  // subscriber has to tell failure for itself.
  onFinish_Histroy()(json);
}

void ServerWithdrawMgr::OnReceive_SubmitResult(const std::string& json) {
  if (auto* manager = Keep(&ServerWithdrawMgr::dataSubmitResult, ReadSubmitReply(json))) {
    ShowResult(manager->dataSubmitResult.auto_review_reduce);
  }
  // A failure is passed on here as well, and its text may quote the typed account, so subscribers
  // have to keep it out of the log.
  onFinish_SubmitResult()(json);
}

}  // namespace kalvora
