// The settings of the rebate: coins that the player may take back after a cash-out.
//
// A submit leaves its goods in ServerWithdrawMgr::withDrawRebatesGoodId. If the reply grants a
// rebate, closing the result offers it in the ordinary reward popup, which claims it for those
// goods. The id is cleared once the rebate is collected, declined, refused or not offered.
#pragma once

#include <string>

namespace kalvora::WithdrawRebateMgr {

// Whether a rebate takes a rewarded video, or is simply collected.
bool IsOpenNeedAd();

// A sample of the coin reward that grants a rebate.
std::string EditorJson();

}  // namespace kalvora::WithdrawRebateMgr
