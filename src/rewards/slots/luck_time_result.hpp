// Shows what a spin of the slots has won, and claims it when it closes. Without a prize it is the
// game's dialog for a failure, which the cash-out uses too:
//
//   PopManager::Ins().ShowLuckTimeResult(false, 0, 0, {}, message);
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/callback.hpp"
#include "rewards/slots/slots_data.hpp"
#include "ui/popups/pop_up.hpp"

namespace kalvora {

class Button;
class Image;
class Sprite;
class Text;

namespace PopUpUI {

class LuckTimeResult final : public PopUpOf<LuckTimeResult> {
 public:
  // With `success`, shows `number` of the prize with the index `result`. Otherwise shows `text`, or
  // if that is empty a network error, which is reported for `scenceText`. OnOK runs `callback`.
  static LuckTimeResult* Show(bool success, std::string scenceText, int result, int number,
                              Action callback, std::string text);
  // Opens it through the popup manager for the prize of that spin, if there is one.
  static void ShowPrizeOf(const SlotsData& spin);

  void OnClose() override;
  void OnOK();

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  void ShowPrize();
  void ShowCashPrize();
  void ShowFailure();
  void AddGift(int result);

  bool m_success = false;
  int m_result = -1;
  int m_number = -1;
  std::string m_destext;
  std::string m_scenceText;
  Action s_callback;
  std::optional<SlotsData> spin;  // The reply behind the prize, with the token that claims it.

  std::vector<const Sprite*> ResultItems;  // By prize index.
  Ref<Node> m_title;
  Ref<Node> prize;
  Ref<Image> ResultImage;
  Ref<Text> ResultNumber;
  Ref<Node> notice;
  Ref<Text> ResultLose;
  Ref<Button> m_CloseButton;
  Ref<Button> m_CliamButton;
  Ref<Text> claimLabel;
};

}  // namespace PopUpUI
}  // namespace kalvora
