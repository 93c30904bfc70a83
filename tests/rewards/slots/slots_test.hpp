// The fixture for the slots: the main screen on the manual host, with the cash economy shown.
#pragma once

#include <fmt/format.h>

#include "core/game_data_manager.hpp"
#include "engine/base/strings.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/ui/image.hpp"
#include "rewards/slots/slots_data.hpp"
#include "support/play_test.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {

class SlotsTest : public PlayTest {
 protected:
  // Long enough for the chest's two clips.
  static constexpr double kChestSeconds = 4.4;

  void Start() {
    StartPlaying();
    SetEarning(true);
    MethodsCalled();
  }

  void SetEarning(bool on) { game().Send("OnlineEarningSwitchChanged", on ? "2" : "0"); }

  void Reply(std::string_view reward, std::string_view token = "token") {
    game().Send(
        "querySlots_Finish",
        fmt::format(R"({{"reward":"{}","random":"{}","amount":25,"name":"R$5"}})", reward, token));
  }

  // The analytics events since the last time, each with its values.
  std::string Events() { return fmt::format("{}", fmt::join(CallsTo("recordEvent"), "\n")); }

  static GameDataManager& Hub() { return GameDataManager::Instance(); }
  static Image& ImageAt(std::string_view path) { return *RequireVisible(path).Get<Image>(); }
};

}  // namespace kalvora
