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

// Something that coins can be cashed out for.
struct GoodsSettings {
  int id = 0;
  std::string name;
  int coin = 0;

  void Describe(JsonFields& field) {
    field("id", id);
    field("name", name);
    field("coin", coin);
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

  int slotStretch = 0;  // Merges from one slot prize to the next.
  std::vector<GoodsSettings> goods;

  // The worth of so many coins as a decimal number, rounded down.
  std::string CashOf(std::int64_t coins) const;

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
    field("slotStretch", slotStretch);
    field("goods", goods);
  }
};

}  // namespace kalvora::sandbox
