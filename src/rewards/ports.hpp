// What the rewards need from the folders above them. Defined in app/ports/rewards_ports.cpp.
#pragma once

#include <string>
#include <string_view>

namespace kalvora {

class Node;
class RewardItem;

// Asks the server for the cash-out goods. `scene` is one of InterfaceSceneConst's tags.
void QueryCashOutGoods(std::string_view scene);

// Has the cash-out catalogue, if it is open, show the new balance.
void RefreshCashOutCards();
// Fills the reward popup's progress card, which is on that node.
void ShowCashOutProgress(Node& card, const RewardItem& reward);

// Closes the popup that says what a cash-out still lacks, if it is open.
void CloseCashOutTip();

// The rebate for the last cash-out. The goods' id is 0 while none is pending.
int RebateGoodsId();
int RebateCoins();
bool RebateNeedsVideo();
void ForgetRebate();
// Asks for the goods again, so that the catalogue opens or refreshes.
void QueryGoodsAfterRebate();

// Opens the store's own review dialog.
void LaunchStoreReview();

// For the server layer's test mode.
void InstallSampleCashOutReplies();
std::string SampleRebateReply();

}  // namespace kalvora
