#include "rewards/ports.hpp"

namespace kalvora {

void QueryCashOutGoods(std::string_view) {
  // UNCONNECTED: ServerWithdrawMgr::Post_Goods(scene)
}

void InstallSampleCashOutReplies() {
  // UNCONNECTED: install the sample cash-out replies of the test mode
}

}  // namespace kalvora
