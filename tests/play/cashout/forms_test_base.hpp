// The fixture for what follows a tap on a goods card. The manual host plays the server, with a
// goods reply that a test may change before it opens the catalogue.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/ui/selectable.hpp"
#include "support/play_test.hpp"

namespace kalvora {

// The methods build on each other: OpenForm and OpenPixForm go through OpenCatalogue, which starts
// the game if need be and sends `reply` as it is at that moment. Later changes need another
// AnswerGoods.
class FormsTestBase : public PlayTest {
 protected:
  static constexpr double kCardBuildSeconds = 0.4;
  static constexpr char kEarningSwitchMessage[] = "OnlineEarningSwitchChanged";

  // The switch turns the cash economy on; while it is off, the home button for gift cards is
  // hidden.
  void Start() {
    StartPlaying();
    game().Send(kEarningSwitchMessage, "1");
  }

  // The cards are not there at once after a reply, so time has to pass before one of them can be
  // tapped.
  void AnswerGoods() {
    game().Send("queryGoodsNew_Finish", WriteJson(reply));
    game().Step(kCardBuildSeconds);
  }

  void OpenCatalogue() {
    if (!game().IsLaunched()) Start();
    game().Tap("GetMoneyButtonContrl/btn");
    AnswerGoods();
    // Called for its effect alone, as the result is dropped. OpenGiftCards does without it, and a
    // test there still reads the query that its tap has made.
    MethodsCalled();
  }

  void TapGoods() { game().Tap("CoinItemButton/m_Button"); }

  void OpenForm() {
    OpenCatalogue();
    TapGoods();
    game().Tap("WithdrawalTag/m_CliamButton");
  }

  void OpenPixForm() {
    OpenCatalogue();
    game().Tap("channels/togSecond");
    // The second channel's cards have to be built first, or the tap below would find no card of
    // that channel.
    game().Step(kCardBuildSeconds);
    TapGoods();
    game().Tap("WithdrawalTag/m_CliamButton");
  }

  void OpenGiftCards() {
    if (!game().IsLaunched()) Start();
    game().Tap("HomeAmzoneButtonControl/btn");
    AnswerGoods();
  }

  // The focus stays in the input, so a test can go on with Backspace or Tab.
  void Fill(std::string_view input, std::string text) {
    game().Tap(input);
    game().Type(std::move(text));
  }

  // A submit reply, with the keys of the JSON object `changes` replaced.
  void AnswerSubmit(std::string_view changes = "{}") {
    Json result{{"status_msg", "On its way"}};
    // By the rules of a merge patch, a null in `changes` removes the key instead of setting it.
    result.merge_patch(Json::parse(changes));
    game().Send("withDraw_Finish", WriteJson(result));
  }

  static bool IsEnabled(std::string_view control) {
    return Ref(RequireVisible(control).Get<Selectable>())->IsInteractable();
  }

  // Whether exactly that text is at or below a visible node.
  static bool Shows(std::string_view path, std::string_view text) {
    return std::ranges::any_of(ListInterface(path),
                               [&](const UiItem& item) { return item.text == text; });
  }

  // As CallsTo gives them.
  static std::string Arguments(const Json& arguments) { return WriteJson(arguments); }

  // Goes by position and not by name: once the first channel is erased, Channel(0) is PIX. The
  // reference points into `reply` and does not outlive a change to the list.
  Json& Channel(int index) { return reply["factories"]["list"][index]; }
  Json& WalletGoods() { return Channel(0)["goods"][0]; }
  Json& PixGoods() { return Channel(1)["goods"][0]; }

  // The player has exactly what goods 11 and 31 ask for: 500 coins, and 3 durians with 5 videos.
  // So both are within reach until a test raises a requirement. Goods 21 pay 9, which is below
  // their channel's minimum of 100.
  Json reply = Json::parse(R"({
    "coin": 500, "durian": 3, "level": 4, "active_days": 2, "reward_ad": 5, "coin2currency": "R$5",
    "pix_purse": {"on": 1, "min_draw_cash": "100", "purse_cash": "40", "progress": "0.4",
                  "currency": "R$"},
    "factories": {"list": [
      {"name": "Wallet",
       "extra_line": [
         {"title": "Full name", "list": [{"field": "name", "edit_hint": "As in your passport"}]},
         {"title": "Account", "list": [{"field": "Account", "edit_hint": "Phone number"}]}],
       "goods": [
         {"id": 11, "name": "R$5", "category": "draw_cash", "enable": 1, "coin": 500,
          "pay_cash": "5", "remarks": ["Paid within a day.", " Once only."]},
         {"id": 31, "name": "$10", "category": "draw_gift_card", "durian": 3, "reward_ad": 5}]},
      {"name": "PIX", "min_draw_cash": "100", "lt_cash_remark": "PIX pays from R$100.",
       "extra_line": [
         {"title": "PIX key", "list": [
           {"field": "kind", "select": {"B2": "EVP", "C2": "CPF / CNPJ", "A2": "E-mail"}},
           {"field": "key", "edit_hint": "Your key"}]}],
       "goods": [
         {"id": 21, "name": "R$9", "category": "draw_cash", "enable": 1, "coin": 500,
          "pay_cash": "9"}]}]}})");
};

}  // namespace kalvora
