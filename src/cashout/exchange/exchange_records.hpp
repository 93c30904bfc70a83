// The prize exchange's records.
#pragma once

#include <string>
#include <vector>

namespace kalvora {

class JsonFields;

// A prize and how near the player is to it.
struct ExchangeGoodsList {
  std::string goods_name;
  int total_num = 0;
  std::string curr_num;
  std::string progress0000;  // A fraction: "0.25" is a quarter.

  void Describe(JsonFields& field);
};

struct ExchangeGoods {
  std::vector<ExchangeGoodsList> list;

  void Describe(JsonFields& field);
};

// What collecting a fragment has brought.
struct ExchangeIconResult {
  std::string goods_cate;
  std::string amount;
  int giveaway = 0;
  std::string random;
  int total_num = 0;
  std::string after_num;
  std::string debris_num;
  int coin = 0;
  int has_next = 0;

  void Describe(JsonFields& field);
};

// What a prize asks of the player.
struct ExchangeTagGoods {
  int durian = 0;
  int active_day = 0;
  int balance = 0;
  int need_durian = 0;
  int need_active_day = 0;
  std::string remark;
  int enable = 0;
  std::string amount;
  std::string progress;
  std::string random;

  void Describe(JsonFields& field);
};

// A fragment on offer.
struct Exchangepopup {
  std::string goods_cate;
  std::string amount;
  std::string after_progress;  // The prize's fraction once it is collected.
  int skip_ad = 0;
  std::string random;

  void Describe(JsonFields& field);
};

}  // namespace kalvora
