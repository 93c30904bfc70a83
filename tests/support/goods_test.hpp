// The fixture for play tests that answer the game's goods queries by hand.
#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>

#include "support/play_test.hpp"

namespace kalvora {

class GoodsTest : public PlayTest {
 protected:
  // Cash for 100 coins, not enabled, with the keys of the JSON object `changes` replaced.
  static Json Item(std::string_view changes = "{}") {
    Json item{{"id", 1}, {"name", "R$1"}, {"coin", 100}, {"category", "draw_cash"}};
    item.merge_patch(Json::parse(changes));
    return item;
  }

  static Json GiftCard(std::string_view changes) {
    Json item = Item(changes);
    item["category"] = "draw_gift_card";
    return item;
  }

  // The player's standing, and the goods of the channels "A", "B" and so on.
  static std::string Reply(std::string_view standing,
                           std::initializer_list<std::vector<Json>> channels) {
    Json reply = Json::parse(standing);
    char name = 'A';
    for (const std::vector<Json>& goods : channels) {
      reply["factories"]["list"].push_back({{"name", std::string(1, name++)}, {"goods", goods}});
    }
    return WriteJson(reply);
  }

  // Also waits for the cards and the hand.
  void SendGoods(const std::string& reply) {
    game().Send("queryGoodsNew_Finish", reply);
    game().Step(1);
  }

  void OpenCatalogue(const std::string& reply) {
    game().Tap("GetMoneyButtonContrl/btn");
    SendGoods(reply);
    MethodsCalled();
  }

  // The visible texts at and below a node.
  static std::vector<std::string> TextsOf(std::string_view path) {
    std::vector<std::string> texts;
    for (const UiItem& item : ListInterface(path)) {
      if (item.text) texts.push_back(*item.text);
    }
    return texts;
  }
};

}  // namespace kalvora
