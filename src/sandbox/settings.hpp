// How the sandbox behaves: resources/sandbox.json, with the player's own file laid over it.
#pragma once

#include <string>
#include <vector>

#include "engine/json/record.hpp"

namespace kalvora::sandbox {

// JSON text whose keys replace those of the shipped settings; objects are merged key by key.
struct Overlay {
  std::string name;  // For error messages.
  std::string json;
};

// What the coin rewards pay.
struct RewardSettings {
  int newcomerCoins = 0;
  int leastVideoCoins = 0;
  int mostVideoCoins = 0;
  int doublePercent = 0;  // Of the videos, so many lead to the offer of a double.
  int comboCoins = 0;
  int durianCoins = 0;
  int levelCoins = 0;
  int intervalSeconds = 0;    // From one merge reward to the next.
  int bonusPercent = 0;       // On top of a video's coins,
  int bonusAfterSeconds = 0;  // from so long after the day's first reward.

  void Describe(JsonFields& field) {
    field("newcomerCoins", newcomerCoins);
    field("leastVideoCoins", leastVideoCoins);
    field("mostVideoCoins", mostVideoCoins);
    field("doublePercent", doublePercent);
    field("comboCoins", comboCoins);
    field("durianCoins", durianCoins);
    field("levelCoins", levelCoins);
    field("intervalSeconds", intervalSeconds);
    field("bonusPercent", bonusPercent);
    field("bonusAfterSeconds", bonusAfterSeconds);
  }
};

// The server's guards on the rewards that take a video; 0 switches one off.
struct GuardSettings {
  int verifyEvery = 0;  // Rewards from one verification to the next.
  int dailyLimit = 0;

  void Describe(JsonFields& field) {
    field("verifyEvery", verifyEvery);
    field("dailyLimit", dailyLimit);
  }
};

// Something that coins can be cashed out for.
struct GoodsSettings {
  int id = 0;
  std::string name;
  int coin = 0;  // Its price, and through `coinsPerCash` its worth.
  bool giftCard = false;
  bool newcomer = false;  // Its card says that it is for new players.

  // What the player must have reached; none of it is spent.
  int durians = 0;
  int level = 0;
  int days = 0;
  int videos = 0;

  // How often it can be had.
  int perDay = 1;
  int inAll = 999;

  int countdown = 0;  // Seconds on offer after the player's first coins; 0 for always.
  int rebate = 0;     // Coins offered back.

  void Describe(JsonFields& field) {
    field("id", id);
    field("name", name);
    field("coin", coin);
    field("giftCard", giftCard);
    field("newcomer", newcomer);
    field("durians", durians);
    field("level", level);
    field("days", days);
    field("videos", videos);
    field("perDay", perDay);
    field("inAll", inAll);
    field("countdown", countdown);
    field("rebate", rebate);
  }
};

// One of the things that a spin of the slots can win.
struct SlotPrizeSettings {
  std::string reward;  // "rwd_coin", "rwd_withdraw", "rwd_seven" or "rwd_durian".
  int amount = 0;      // Coins, but for the durian.
  int weight = 0;      // Its chance, against those of the others.

  void Describe(JsonFields& field) {
    field("reward", reward);
    field("amount", amount);
    field("weight", weight);
  }
};

struct TaskSettings {
  int waitSeconds = 0;  // Before its first video, and after each.
  int coins = 0;

  void Describe(JsonFields& field) {
    field("waitSeconds", waitSeconds);
    field("coins", coins);
  }
};

struct Settings {
  // Throws a std::runtime_error that says where the overlay is broken.
  static Settings Load(const Overlay& overlay);

  JsonMap<std::string> cloud;
  JsonMap<std::string> gameConfig;
  int versionCode = 0;

  std::string country;
  std::string currency;
  std::string symbol;
  int decimals = 0;
  int coinsPerCash = 1;

  float replyDelaySeconds = 0;
  float videoSeconds = 0;
  double adPrice = 0;

  TaskSettings bubbleTask;
  TaskSettings boxTask;
  RewardSettings rewards;
  GuardSettings guards;

  int slotStretch = 0;  // Merges from one slot prize to the next.
  std::vector<SlotPrizeSettings> slotPrizes;
  std::vector<GoodsSettings> goods;
  int pixMinimum = 0;  // The least that PIX pays out, in coins.

  // The worth of so many coins as a decimal number, rounded down.
  std::string CashOf(std::int64_t coins) const;
  // The same for the player to read: with the symbol, and the language's decimal mark.
  std::string AmountOf(std::int64_t coins) const;

  void Describe(JsonFields& field) {
    field("cloud", cloud);
    field("gameConfig", gameConfig);
    field("versionCode", versionCode);
    field("country", country);
    field("currency", currency);
    field("symbol", symbol);
    field("decimals", decimals);
    field("coinsPerCash", coinsPerCash);
    field("replyDelaySeconds", replyDelaySeconds);
    field("videoSeconds", videoSeconds);
    field("adPrice", adPrice);
    field("bubbleTask", bubbleTask);
    field("boxTask", boxTask);
    field("rewards", rewards);
    field("guards", guards);
    field("slotStretch", slotStretch);
    field("slotPrizes", slotPrizes);
    field("goods", goods);
    field("pixMinimum", pixMinimum);
  }
};

}  // namespace kalvora::sandbox
