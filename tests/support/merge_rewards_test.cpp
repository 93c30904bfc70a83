/*
 * Sends user info, restarts a round and clears popups by tapping the game's own buttons.
 */
#include "support/merge_rewards_test.hpp"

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
  // Runs on between taps, so popups that open one after another are closed too.
  SecondsUntil([this] {
    for (const char* button : {kNoThanks, "m_CloseButton"}) {
      if (IsShown(button)) game().Tap(button);
    }
    return Popups().empty();
  });
  game().Step(0.5);
}

}  // namespace kalvora
