/*
 * Checks how a host's text answer becomes a string, an integer or a switch, and when the default
 * takes its place.
 */
#include "core/dev_config.hpp"
#include "sdk/online/static_online_params.hpp"
#include "sdk/vantor_utils.hpp"
#include "support/engine_test.hpp"

namespace kalvora {
namespace {

using OnlineParamsTest = EngineTest;

TEST_F(OnlineParamsTest, EveryReadAsksTheHostAndOnlyNoAnswerMeansTheDefault) {
  constexpr VantorOnlineParam kParam{"key", "1"};
  EXPECT_EQ(VantorUtils::OnlineParametersStringByAppStart(kParam), "1");

  // The text comes back untouched. The integer allows blanks around it but must otherwise be whole
  // and fit an int: 2147483648 is one too many and gives 0. The switch compares exactly, so " 1 "
  // reads as 1 and is still off.
  const struct {
    std::string answer, text;
    int integer;
    bool on;
  } kCases[] = {{"", "1", 1, true},       {"on", "on", 0, true},
                {"ON", "ON", 0, false},   {"true", "true", 0, false},
                {"0", "0", 0, false},     {" 1 ", " 1 ", 1, false},
                {"-7", "-7", -7, false},  {"12ab", "12ab", 0, false},
                {"1.5", "1.5", 0, false}, {"2147483648", "2147483648", 0, false}};
  for (const auto& [answer, text, integer, on] : kCases) {
    SCOPED_TRACE(answer);
    host.SetAnswer("getCloudParam:key", answer);
    EXPECT_EQ(VantorUtils::OnlineParametersStringByAppStart(kParam), text);
    EXPECT_EQ(VantorUtils::OnlineParametersIntByAppStart(kParam), integer);
    EXPECT_EQ(VantorUtils::On(kParam), on);
  }
}

TEST_F(OnlineParamsTest, TheMergeRewardIntervalIsNeverNegative) {
  // A negative answer gives 21, not the default 19, and text that is no number gives 0.
  const std::pair<const char*, int> kCases[] = {{"", 19}, {"40", 40}, {"-5", 21}, {"soon", 0}};
  for (const auto& [answer, seconds] : kCases) {
    host.SetAnswer("getCloudParam:ab_Compound_Reward_TimeInter", answer);
    EXPECT_EQ(StaticOnlineParams::intCompound_Reward_TimeInter(), seconds) << answer;
  }
  // The flag beats the host's answer, which is still "soon".
  DevConfig::Ins().isFastComopoundSlider = true;
  EXPECT_EQ(StaticOnlineParams::intCompound_Reward_TimeInter(), 3);
}

}  // namespace
}  // namespace kalvora
