/*
 * Reads the online switch for the rebate's video and builds a sample reward with a random amount
 * and cash.
 */
#include "cashout/server/withdraw_rebate_mgr.hpp"

#include <fmt/core.h>

#include "engine/base/random.hpp"
#include "sdk/online/static_online_params.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora::WithdrawRebateMgr {

bool IsOpenNeedAd() { return VantorUtils::On(StaticOnlineParams::isOpenVideoWithDrawRebates); }

std::string EditorJson() {
  const int amount = Random().Range(500, 1000);
  const int cash = Random().Range(5, 20);
  // fmt takes a doubled brace as a literal one, so only two places are filled: the amount bare,
  // the cash in quotes.
  return fmt::format(R"({{"coin":0,"durian":0,"score":2,"amount":{},"random":"","interval_time":8,)"
                     R"("reward_type":"rwd_coin","reward_cash":"{}","has_next":0,"double_times":5,)"
                     R"("symbol":"Rp","bonus_countdown":0,"bonus":"0.5"}})",
                     amount, cash);
}

}  // namespace kalvora::WithdrawRebateMgr
