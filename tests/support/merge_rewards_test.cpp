#include "support/merge_rewards_test.hpp"

#include <nlohmann/json.hpp>

namespace kalvora {

void MergeRewardsTest::SendUserInfo(std::string_view changes) {
  game().Send("queryUserInfo_Finish", UserInfo(changes));
}

void MergeRewardsTest::RestartRound() {
  game().Tap("settingBtn");
  game().Tap("m_replayBtn");
  game().StepFrames(2);
}

void MergeRewardsTest::DismissPopups() {
  SecondsUntil([this] {
    for (const char* button : {"VideoPopUP/btnClose", "m_CloseButton"}) {
      if (IsShown(button)) game().Tap(button);
    }
    return Popups().empty();
  });
  game().Step(0.5);
}

std::vector<std::string> MergeRewardsTest::EventsNamed(std::string_view name) {
  std::vector<std::string> events;
  for (const std::string& call : CallsTo("recordEvent")) {
    const Json arguments = ParseJson(call);
    if (arguments.at(0) != std::string(name)) continue;
    events.push_back(WriteJson(ParseJson(arguments.at(1).get<std::string>()).at(0)));
  }
  return events;
}

}  // namespace kalvora
