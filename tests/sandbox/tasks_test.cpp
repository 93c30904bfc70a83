/*
 * Checks that a timed task of the sandbox pays after its wait and then starts waiting again.
 */
#include "support/sandbox_test.hpp"

namespace kalvora::sandbox {
namespace {

using testing::HasSubstr;

using SandboxTasksTest = SandboxTest;

TEST_F(SandboxTasksTest, ATaskPaysOnceForEachWait) {
  Configure(R"({"replyDelaySeconds": 0, "bubbleTask": {"waitSeconds": 60},
                "boxTask": {"waitSeconds": 5, "coins": 900}})");
  const auto claimBox = [this] {
    Call("coinReward", "watch_ad", "", 12.5, "BRL", 0, 0, "");
    RunFrames(3);
    return PayloadOf("coinReward_Finish");
  };
  // Entering the main page starts both waits, so the box can't pay yet.
  Call("enterMainPage");
  EXPECT_THAT(claimBox(), HasSubstr("exception_data"));

  RunSeconds(5);
  EXPECT_THAT(claimBox(), HasSubstr(R"("amount":900)"));
  EXPECT_THAT(claimBox(), HasSubstr("exception_data"));

  Call("taskInfo");
  RunFrames(3);
  // The bubble has used 5 of its 60 seconds, while the payment has set the box back to 5.
  EXPECT_EQ(PayloadOf("TaskInfoFinish"),
            R"({"suspend_coin":{"on":1,"countdown":55},"watch_ad":{"on":1,"countdown":5}})");
}

}  // namespace
}  // namespace kalvora::sandbox
