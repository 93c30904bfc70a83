/*
 * Fills the manager's three reply fields with made-up data and plays them back as host replies.
 * The Init functions build the records; three of the EditorReback functions turn a stored record
 * into JSON and pass it to ServerWithdrawMgr's handlers, so parsing, storing and popups run as
 * they do for the host. What the manager holds is what comes back: a field changed between two
 * requests shows up in the next reply.
 */
#include "cashout/server/editor_withdrawal.hpp"

#include "cashout/server/server_withdraw_mgr.hpp"
#include "core/json_helper.hpp"
#include "rewards/server/server_mgr.hpp"

namespace kalvora::EditorWithdrawal {
namespace {

using enum WithDrawGoodsType;

constexpr int kFirstGoodsCountdownSeconds = 15;

struct SampleGoods {
  int id;
  const char* name;
  int coin, durian, days, videos;
  WithDrawGoodsType category;
  const char* cash;
  int dayMax, lifeMax, limitText;
};

// clang-format off
constexpr SampleGoods kGoods[] = {
    // id  name             coin  durian days videos category       cash    day life text
    {431, "Rp9（1*1*c1）",     1000,   0,  0,   0, draw_cash,      "9",      1,   1, 1},
    {432, "Rp9（1*1*c2）",     1000,   0,  0,   0, draw_cash,      "9",      1,   1, 2},
    {433, "Rp9（1*2*c1）",     1000,   0,  0,   0, draw_cash,      "9",      1,   2, 1},
    {434, "Rp9（1*2*c2）",     1000,   0,  0,   0, draw_cash,      "9",      1,   2, 2},
    {435, "Rp9（2*2*c2）",     1000,   0,  0,   0, draw_cash,      "9",      2,   2, 2},
    {436, "Rp9（2*4*c2）",     1000,   0,  0,   0, draw_cash,      "9",      2,   4, 2},
    {368, "Rp99",              1000,   1,  0,   0, draw_cash,      "99",     1, 999, 2},
    {369, "Rp91",              1000,   0,  1,   0, draw_cash,      "91",     1, 999, 1},
    {370, "Rp92",              1000,   0,  0,   0, draw_cash,      "92",     1, 999, 1},
    {371, "Rp998",           200000,   1,  0,   0, draw_cash,      "92",     1, 999, 1},
    {395, "$1",                 990,   1,  0,   1, draw_gift_card, "0",      1, 999, 2},
    {364, "$101",               990, 100,  0,   1, draw_gift_card, "0",      1, 999, 2},
    {365, "$200",               990, 200,  0,   1, draw_gift_card, "0",      1, 999, 2},
    {366, "$300",               990, 300,  0,   1, draw_gift_card, "0",      1, 999, 2},
    {367, "Rp1.000.000",   90000000, 300, 30, 300, draw_cash,      "100000", 1, 999, 2},
};
// clang-format on

WithDrawalGoodsData Expand(const SampleGoods& row) {
  WithDrawalGoodsData goods;
  goods.id = row.id;
  goods.name = row.name;
  // Built from the full price, so a row of 1000 coins reads "Get another 1000 coins for
  // withdrawal" whatever the player owns.
  goods.remarks = {fmt::format("Get another {} coins for withdrawal", row.coin)};
  goods.coin = row.coin;
  goods.durian = row.durian;
  goods.active_days = row.days;
  goods.reward_ad = row.videos;
  goods.category = NameOf(row.category);
  goods.pay_cash = row.cash;
  goods.draw_day_max = row.dayMax;
  goods.draw_life_max = row.lifeMax;
  goods.category_num = row.limitText;
  return goods;
}

WithDrawalTagLineData TextLine(const char* title, const char* field, const char* hint) {
  return {title, {{.field = field, .select = {}, .edit_hint = hint, .remember = ""}}};
}

WithDrawalPhoneData Channel(const char* name, const char* accountHint) {
  WithDrawalPhoneData channel;
  channel.name = name;
  channel.extra_line = {TextLine("Nama lengkap", "name", "Masukkan nama lengkapmu"),
                        TextLine("Akun:", "Account", accountHint)};
  // Each channel gets all 15 rows under the same ids, so four channels hold 60 goods. GiftCardsOf
  // has to drop the repeats and is left with four gift cards.
  for (const SampleGoods& row : kGoods) channel.goods.push_back(Expand(row));
  return channel;
}

// Dereferences the manager, so it has to exist before a sample is installed or played back.
ServerWithdrawMgr& Manager() { return *Ref(ServerWithdrawMgr::Ins()); }

}  // namespace

// The check for test mode is made here alone; the Init functions do their work whenever they are
// called.
void EditorInit() {
  if (!ServerMgr::IsUseTest()) return;
  Init_Goods();
  Init_SubmitResult();
  Init_History();
}

void Init_Goods() {
  constexpr char kPhone[] = "Nomor telepon dimulai dengan 08";
  constexpr char kEmail[] = "Enter your email";
  // Replaces the whole record, so fields that are not named here go back to their defaults.
  // amzoneGoods is not filled here; OnReceive_GoodsNew derives it from a goods reply.
  WithdrawalData& data = Manager().dataGoods = {
      .durian = 1,
      .coin2currency = "Rp0",
      .factories = {{Channel("OVO", kPhone), Channel("DANA", kPhone), Channel("QIWI", kEmail),
                     Channel("YOOMONEY", kEmail)}},
      .pix_purse = {{.min_draw_cash = "100", .purse_cash = "0", .progress = "0", .currency = "R$"}},
  };
  // Reaches the first row of OVO alone, since each channel holds its own copies.
  data.factories.list.front().goods.front().countdown = kFirstGoodsCountdownSeconds;
}

void Init_SubmitResult() {
  // The review's status is left at its default here; ShowResult shows the coin popup for status 1.
  Manager().dataSubmitResult = {
      .status_msg = "In payment, the credit will be sent to your account within 1 business days",
      .auto_review_reduce = {.reduce_coin = 10000},
  };
}

void Init_History() {
  constexpr char kFailed[] = "Failed, refunded";
  Manager().dataHistory.list = {
      {1, "Rp5", kFailed, 8, "失败了失败了失败了1"},
      {2, "Rp100", "Success", 4, "成功了"},
      {3, "Rp91", kFailed, 10, "失败了失败了失败了2"},
      {4, "Rp100", "审核中1", 0, "审核中11"},
      {5, "Rp51", kFailed, 2, "失败了失败了失败了3"},
      {6, "Rp51", "审核中2", 0, "审核中22"},
      {7, "Rp51", kFailed, 2, "失败了失败了失败了4"},
      {8, "Rp51", kFailed, 2, "失败了失败了失败了5"},
      {9, "Rp1", kFailed, 2, "失败了失败了失败了6"},
  };
}

void EditorReback_QueryGoodsFinish() {
  // The JSON is finished before the handler starts, so the handler may overwrite dataGoods, the
  // record it was made from.
  ServerWithdrawMgr::OnReceive_GoodsNew(JsonHelper::ToJson(Manager().dataGoods));
}

void EditorReback_QueryHistory() {
  ServerWithdrawMgr::OnReceive_History(JsonHelper::ToJson(Manager().dataHistory));
}

void EditorReback_SubmitWithDraw() {
  // The answer does not depend on which goods or account was submitted.
  ServerWithdrawMgr::OnReceive_SubmitResult(JsonHelper::ToJson(Manager().dataSubmitResult));
}

// Writes a log line and calls no handler, so nothing is played back for this request.
void EditorReback_OnLaunchWithdraw() { Log::Error("提现成功，开始提现流程审查"); }

}  // namespace kalvora::EditorWithdrawal
