// The goods reply: the player's standing, the payment channels with their account forms and goods,
// and the PIX purse. Amounts of cash travel as text, counts as numbers.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/enum_names.hpp"

namespace kalvora {

class JsonFields;

// A goods item's `category` is one of these names.
enum class WithDrawGoodsType { draw_cash, draw_gift_card, draw_countdown, max };
constexpr auto EnumNames(WithDrawGoodsType) {
  return std::array{"draw_cash", "draw_gift_card", "draw_countdown", "max"};
}

// One thing that can be cashed out.
struct WithDrawalGoodsData {
  int id = 0;
  std::string name;
  int enable = 0;                    // 1 when the server would pay it out now.
  int disable = 0;                   // 1 when it is used up for today.
  std::vector<std::string> remarks;  // Together they describe it, or say why it is refused.

  // What it asks of the player.
  int coin = 0;
  int durian = 0;
  int level = 0;
  int active_days = 0;
  int reward_ad = 0;

  std::string category;
  int countdown = 0;  // Seconds for which it is still on offer; 0 for no limit.
  std::string pay_cash;
  int draw_day_max = 0;
  int draw_life_max = 0;
  int category_num = 0;  // Which text tells its limit: 1 for newcomers, 2 how often.

  bool Is(WithDrawGoodsType type) const { return category == NameOf(type); }
  void Describe(JsonFields& field);
};

// One input of a form line. The server also names its type, which the game does not read (a choice
// is known by its options) and so does not check.
struct WithDrawalDropDownData {
  using Options = std::vector<std::pair<std::string, std::string>>;  // Keys and labels, in order.

  std::string field;              // Its key in the submitted form.
  std::optional<Options> select;  // Only a choice has them.
  std::string edit_hint;
  std::string remember;  // What it is prefilled with.

  void Describe(JsonFields& describe);
};

// One line of an account form: a text input, or a choice followed by a text input.
struct WithDrawalTagLineData {
  std::string title;
  std::vector<WithDrawalDropDownData> list;

  void Describe(JsonFields& field);
};

// A payment channel.
struct WithDrawalPhoneData {
  std::string name;
  std::vector<WithDrawalTagLineData> extra_line;
  std::string min_draw_cash;   // Above 0 it pays nothing smaller,
  std::string lt_cash_remark;  // and says this instead.
  std::vector<WithDrawalGoodsData> goods;

  void Describe(JsonFields& field);
};

struct WithDrawalfactoriesData {
  std::vector<WithDrawalPhoneData> list;

  void Describe(JsonFields& field);
};

// Gathers amounts that are too small for PIX until they can be paid as one.
struct WithDrawalPixPurseData {
  int on = 0;
  std::string min_draw_cash;
  std::string purse_cash;
  std::string progress;  // From 1 on the purse can be taken out.
  std::string currency;

  void Describe(JsonFields& field);
};

struct WithdrawalData {
  int coin = 0;
  int durian = 0;
  int level = 0;
  int active_days = 0;
  int reward_ad = 0;          // Rewarded videos watched.
  std::string coin2currency;  // What the coins are worth.
  WithDrawalfactoriesData factories;
  std::optional<WithDrawalPixPurseData> pix_purse;

  // Null if there is no such channel.
  const WithDrawalPhoneData* Channel(int index) const {
    const auto at = static_cast<std::size_t>(index);
    return at < factories.list.size() ? &factories.list[at] : nullptr;
  }

  // How near the player is to the goods, by the requirement that is furthest off: 1 once all are
  // met. A gift card asks for durians and videos only, and other goods for all but videos.
  double ProgressTowards(const WithDrawalGoodsData& goods) const;

  void Describe(JsonFields& field);
};

}  // namespace kalvora
