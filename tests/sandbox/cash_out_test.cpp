/*
 * Plays cash-outs through the sandbox host and checks what they do to the coins, the catalogue,
 * the history and the purse. Each test starts with 1,000 coins from the newcomer gift. Requests go
 * out by method name, a short run lets the delayed answer arrive, and the answer is read as JSON.
 * Configuring again with the same settings acts as a restart that keeps the ledger, so limits can
 * be checked across it.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/strings.hpp"
#include "engine/localization/localization.hpp"
#include "support/sandbox_test.hpp"

namespace kalvora::sandbox {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr int kSecondsPerDay = 24 * 60 * 60;
// Passed in all three personal fields of a cash-out, so that the last test can search the log and
// the files for it.
constexpr char kAccount[] = "secret@example.com";

// The player has 1,000 coins.
constexpr char kSettings[] = R"({
  "coinsPerCash": 100, "pixMinimum": 300, "rewards": {"newcomerCoins": 1000},
  "goods": [
    {"id": 1, "name": "once", "coin": 100, "inAll": 1, "rebate": 40},
    {"id": 2, "name": "daily", "coin": 200},
    {"id": 3, "name": "hurry", "coin": 600, "perDay": 9, "countdown": 60},
    {"id": 4, "name": "dear", "coin": 1001},
    {"id": 5, "name": "level", "coin": 900, "level": 2},
    {"id": 6, "name": "days", "coin": 900, "days": 9},
    {"id": 7, "name": "durians", "giftCard": true, "durians": 1},
    {"id": 8, "name": "videos", "giftCard": true, "videos": 1}]})";

class SandboxCashOutTest : public SandboxTest {
 protected:
  // The gift must follow the settings, because they fix it at 1,000 coins.
  SandboxCashOutTest() {
    Configure(kSettings);
    Claim("newer_gift", 0);
  }

  Json Await(std::string_view message) {
    RunSeconds(0.2);
    return ParseJson(PayloadOf(message));
  }

  Json Ask(const char* method, const char* reply) {
    Call(method, "scene");
    return Await(reply);
  }
  Json Catalogue() { return Ask("queryGoodsNew", "queryGoodsNew_Finish"); }
  Json User() { return Ask("queryUserInfo", "queryUserInfo_Finish"); }
  Json History() { return Ask("queryWithdrawList", "withDrawList_Finish")["list"]; }

  void Claim(const char* event, int extraId) {
    Call("coinReward", event, "", 0.0, "", 0, extraId, "scene");
    RunSeconds(0.2);
  }

  // True if the host accepted. The whole reply stays in result until the next call, for tests that
  // read more of it.
  bool Submit(int goodsId, const char* channel = "E-wallet", const char* category = "withdraw") {
    Call("withDraw", goodsId, kAccount, kAccount, channel, kAccount, category, "scene");
    result = Await("withDraw_Finish");
    return !result.contains("exception_data");
  }

  // The names of the catalogue's goods in which that flag is set.
  std::vector<std::string> GoodsWith(const char* flag) {
    const Json catalogue = Catalogue();
    std::vector<std::string> names;
    for (const Json& goods : catalogue["factories"]["list"][0]["goods"]) {
      // A flag may hold a number above one, such as the seconds of a countdown, so anything but
      // zero counts as set.
      if (goods[flag] != 0) names.push_back(goods["name"]);
    }
    return names;
  }

  Json result;
};

TEST_F(SandboxCashOutTest, ARefusalChangesNothing) {
  // One reason for each refusal, in order: 1,001 coins asked of 1,000, level, days, durians,
  // videos, unknown goods, goods 1 as a gift card, the purse by E-wallet, PIX without the purse,
  // an unknown category, and an empty purse.
  const struct {
    int goodsId;
    const char* channel;
    const char* category;
  } cases[] = {
      {4, "E-wallet", "withdraw"},  {5, "E-wallet", "withdraw"},   {6, "E-wallet", "withdraw"},
      {7, "gift_card", "withdraw"}, {8, "gift_card", "withdraw"},  {99, "E-wallet", "withdraw"},
      {1, "gift_card", "withdraw"}, {1, "E-wallet", "draw2purse"}, {1, "PIX", "withdraw"},
      {1, "E-wallet", "steal"},     {0, "PIX", "purse2draw"},
  };
  EXPECT_THAT(GoodsWith("enable"), ElementsAre("once", "daily", "hurry"));
  for (const auto& [goodsId, channel, category] : cases) {
    EXPECT_FALSE(Submit(goodsId, channel, category)) << goodsId << channel << category;
  }
  EXPECT_EQ(User()["coin"], 1000);
  EXPECT_EQ(History().size(), 0u);

  EXPECT_TRUE(Submit(3));
  // The first cash-out took 600 of the 1,000 coins. The 400 left don't cover a second, although
  // nine a day are allowed.
  EXPECT_FALSE(Submit(3));
  EXPECT_EQ(User()["coin"], 400);
}

TEST_F(SandboxCashOutTest, AmountsToReadFollowTheLanguageAndAmountsToParseDoNot) {
  Localization::SetLanguage("Brazilian Portuguese");
  const Json catalogue = Catalogue();
  // 1,000 coins at 100 per unit of cash are 10, written with the comma of the language. The
  // minimum of 300 becomes 3.00 and keeps its point, since the game parses it.
  EXPECT_EQ(catalogue["coin2currency"], "R$10,00");
  EXPECT_EQ(catalogue["pix_purse"]["min_draw_cash"], "3.00");
}

TEST_F(SandboxCashOutTest, LimitsAndCountdownsOutlastARestart) {
  EXPECT_EQ(User()["draw_guide"], 1);
  EXPECT_EQ(User()["goods"]["name"], "once");
  EXPECT_TRUE(Submit(1) && Submit(2));
  Configure(kSettings);
  EXPECT_FALSE(Submit(1) || Submit(2));
  EXPECT_THAT(GoodsWith("disable"), ElementsAre("daily"));
  // Nothing has bought these goods, so the countdown is no pause after a purchase but the time
  // left to buy them.
  EXPECT_THAT(GoodsWith("countdown"), ElementsAre("hurry"));
  EXPECT_EQ(User()["draw_guide"], 0);
  EXPECT_EQ(User()["goods"]["name"], "hurry");

  device.unixAtLaunch += kSecondsPerDay;
  EXPECT_THAT(GoodsWith("enable"), ElementsAre("daily"));
  // The first goods are used up for good, and the 60 seconds of the third have run out although
  // 700 coins would pay its 600.
  EXPECT_FALSE(Submit(1) || Submit(3));
  EXPECT_TRUE(Submit(2));
}

TEST_F(SandboxCashOutTest, ThePurseGathersUntilItsMinimumAndPaysOnce) {
  EXPECT_TRUE(Submit(2, "PIX", "draw2purse"));
  // 200 coins are 2.00 of the 3.00 needed, and 0.666 is cut to 0.66, not rounded up. The next 100
  // coins reach the minimum exactly, which is enough.
  EXPECT_EQ(Catalogue()["pix_purse"]["progress"], "0.66");
  EXPECT_FALSE(Submit(0, "PIX", "purse2draw"));
  EXPECT_TRUE(Submit(1, "PIX", "draw2purse"));
  EXPECT_TRUE(Submit(0, "PIX", "purse2draw"));
  EXPECT_FALSE(Submit(0, "PIX", "purse2draw"));
  EXPECT_EQ(Catalogue()["pix_purse"]["purse_cash"], "0.00");
  // Coins leave the account on the way into the purse (200 and 100). Paying the purse out takes no
  // more.
  EXPECT_EQ(User()["coin"], 700);

  std::vector<std::string> amounts;
  for (const Json& entry : History()) {
    amounts.push_back(entry["amount"]);
    EXPECT_THAT(entry["status"].get<std::string>(), HasSubstr("no real money"));
  }
  // The newest entry comes first. The purse is listed by its sum, goods by their name.
  EXPECT_THAT(amounts, ElementsAre("R$3.00", "once", "daily"));
}

TEST_F(SandboxCashOutTest, ARebateIsPaidOnceAndOnlyForItsGoods) {
  ASSERT_TRUE(Submit(1));
  EXPECT_EQ(result["return_coin"], 40);
  // The second goods have no rebate and the repeat finds it already paid: 1000 - 100 + 40 = 940.
  for (const int goodsId : {2, 1, 1}) Claim("withdraw_return_coin", goodsId);
  EXPECT_EQ(User()["coin"], 940);
}

TEST_F(SandboxCashOutTest, AGiftCardCountsVideosAndNoAccountIsKept) {
  Call("showReward", "scene");
  // Lets the video run to its end, as a skipped one would not count.
  RunSeconds(3.2);
  EXPECT_FALSE(Submit(8));
  EXPECT_TRUE(Submit(8, "gift_card"));
  EXPECT_THAT(result["status_msg"].get<std::string>(), HasSubstr("no real money"));

  // Closes the sandbox before its files are read, so that what it writes on closing is searched
  // too.
  app.reset();
  EXPECT_THAT(log, Each(Not(HasSubstr(kAccount))));
  for (const auto& file : std::filesystem::directory_iterator(platform.dataFolder)) {
    std::ifstream stream(file.path(), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(stream), {});
    EXPECT_FALSE(Contains(bytes, kAccount)) << file.path();
  }
}

}  // namespace
}  // namespace kalvora::sandbox
