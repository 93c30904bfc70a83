// Brief samples of the long runs of kalvora-endure.

#include <gmock/gmock.h>

#include "board/fruit_manager.hpp"
#include "board/game_manager.hpp"
#include "endure/kill_trial.hpp"
#include "endure/monkey.hpp"
#include "engine/app/application.hpp"
#include "engine/scene/scene.hpp"

namespace kalvora {
namespace {

class MonkeyTest : public testing::TestWithParam<int> {};

TEST_P(MonkeyTest, TheGameStaysPlayableBehindAnUnrulyHost) {
  // Play() must return rather than throw, and tallies above zero show that the run really dropped
  // fruit and tapped instead of passing idle.
  const Monkey::Tally tally = Monkey(GetParam()).Play(8 * 60);
  EXPECT_GT(tally.drops, 0);
  EXPECT_GT(tally.taps, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Values(1, 2, 3));

TEST(MonkeyChecks, NoticeWhatIsBrokenOnPurpose) {
  // Pairs each fault with a piece of the message that Checkup() must throw for it, which shows
  // that the checks can fail at all.
  const std::pair<const char*, void (*)()> faults[] = {
      {"outside the crate",
       [] { Scene::Find("BorderLine_Down")->transform().anchoredPosition.y = 30; }},
      {"the nodes grew", [] { Node::Create("litter").KeepAcrossScenes(); }},
      {"subscriptions grew", [] { Application::OnSuspend().Subscribe(AppOwner(), [] {}); }},
      {"cannot be played", [] { GameManager::Instance().m_FruitManager->StopAll(); }},
  };
  for (const auto& [complaint, fault] : faults) {
    Monkey monkey(1);
    SkipGuide();
    // A timer of zero delay repeats the fault instead of doing it once, so leaks keep growing and
    // the game cannot recover while Checkup() runs.
    Timer::Every(0, {AppOwner(), fault});
    EXPECT_THAT([&] { monkey.Checkup(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
  }
}

// RunKillTrial() reports a loss by throwing.
TEST(KillTest, NoKillLosesAFinishedFrameOrAGrant) { EXPECT_NO_THROW(RunKillTrial(10, 1)); }

}  // namespace
}  // namespace kalvora
