// The cash-out's side of the server layer. It sends the requests, keeps the last good reply of each
// kind and opens the popup that the reply is for. A reply carries nothing of its request, so
// whoever asks for the goods says in the flags below where the answer should lead. A failed reply
// leaves them as they are, for the next good one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cashout/server/withdraw_history_data.hpp"
#include "cashout/server/withdraw_result.hpp"
#include "cashout/server/withdrawal_data.hpp"
#include "core/singleton.hpp"
#include "engine/base/event.hpp"

namespace kalvora {

// Why the goods were asked for.
enum class AccessGoodType { None, GetMoneyClick, GetAmazonClick };

class ServerWithdrawMgr final : public SceneSingleton<ServerWithdrawMgr> {
 public:
  // Goods have come within reach, and their tip may be shown.
  static bool& isShowWithDrawTip();
  // The next goods reply opens the catalogue.
  static bool& isCoinOrWithdrawQueryGoods();
  // The next goods reply opens the gift cards, if `accessGoodType` agrees.
  static bool& isHomeAmazonClick();
  static AccessGoodType& accessGoodType();
  // The goods whose cash-out may earn a rebate; 0 for none.
  static int& withDrawRebatesGoodId();

  // Raised with the reply's text, also when it is a failure.
  static Event<const std::string&>& onFinish_Histroy();
  static Event<const std::string&>& onFinish_SubmitResult();

  // `scene` names the place in the game that asks.
  static void Post_Goods(std::string_view scene);
  static void Post_QueryHistory(std::string_view scene);
  static void Post_SubmitWithdrawal(int goodsId, std::string_view fullName,
                                    std::string_view drawAccount, std::string_view factory,
                                    std::string_view extra, std::string_view category,
                                    std::string_view scene);
  // Asks for the store's own review dialog. Nothing comes back.
  static void Post_LaunchReviewFlow();

  static void OnReceive_GoodsNew(const std::string& json);
  static void OnReceive_History(const std::string& json);
  static void OnReceive_SubmitResult(const std::string& json);

  // The last good replies, each empty until its first.
  WithdrawalData dataGoods;
  WithdrawHistorydata dataHistory;
  WithdrawResult dataSubmitResult;
  // The gift cards of all channels, each once, those that ask for fewer durians first.
  std::vector<WithDrawalGoodsData> amzoneGoods;
};

}  // namespace kalvora
