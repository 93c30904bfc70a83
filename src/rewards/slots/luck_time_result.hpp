// Shows what a spin of the slots has won, and claims it when it closes. Without a prize it is the
// game's dialog for a failure, which the cash-out uses too:
//
//   PopManager::Ins().ShowLuckTimeResult(false, 0, 0, {}, message);
#pragma once

#include <optional>
#include <string>

#include "engine/base/callback.hpp"
#include "rewards/slots/slots_data.hpp"
#include "ui/popups/pop_up.hpp"

namespace kalvora::PopUpUI {

class LuckTimeResult final : public PopUpOf<LuckTimeResult> {
 public:
  // With `success`, shows `number` of the prize with the index `result`. Otherwise shows `text`, or
  // if that is empty a network error, which is reported for `scenceText`. OnOK runs `callback`.
  static LuckTimeResult* Show(bool success, std::string scenceText, int result, int number,
                              Action callback, std::string text);

  void OnClose() override;
  void OnOK();
};

}  // namespace kalvora::PopUpUI
