/*
 * Checks the clock and calendar helpers against a simulated device whose time and zone the tests
 * can set. Stamps count from the device's universal time, while texts and day numbers use its
 * local time. Most calendar checks parse a text, move or cut the moment and compare the result as
 * text or as another parsed moment.
 */
#include <climits>
#include <set>

#include "core/util/date_time_mgr.hpp"
#include "core/util/u_date_time.hpp"
#include "support/engine_test.hpp"

namespace kalvora::W::U_DateTime {
namespace {

// The simulated device starts at 2027-01-15 08:00:00 UTC.
using DateTimeTest = EngineTest;

DateTime At(std::string_view text) { return ParseDateText(text).value(); }

TEST_F(DateTimeTest, ACountdownShowsOnlyTheUnitsItNeeds) {
  // Zero units below the largest one are still shown, as in 1h0m0s. Hours do not turn into days:
  // 90125 seconds are 25 hours and 125 seconds, hence 25h2m5s.
  const std::pair<int, const char*> cases[] = {
      {0, "0s"}, {59, "59s"}, {60, "1m0s"}, {3599, "59m59s"}, {3600, "1h0m0s"}, {90125, "25h2m5s"}};
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(DateTimeMgr::Convert_Sec_To_hms(seconds), text);
}

TEST_F(DateTimeTest, StampsAreUniversalAndTextsAreLocal) {
  device.unixAtLaunch += 0.25;
  // The offset is 8 hours 55 minutes behind, so 08:00 becomes 23:05 of the day before. This tests
  // the date change and an offset of odd minutes together.
  device.utcOffsetSeconds = -9 * 3600 + 5 * 60;
  EXPECT_EQ(DateTimeMgr::GetCurrentTime(), 1'800'000'000);
  EXPECT_EQ(GeTimeStamp(), 1'800'000'000'250);
  EXPECT_EQ(NowDateTime("/", ":"), "2027/1/14 23:5:0");
  EXPECT_EQ(GetDateAndHour("_"), "2027_01_14_23");
  EXPECT_EQ(GetTime("."), "23.5.0");
  EXPECT_EQ(CurrentDay(), 2027 * 365 + 506 + 14);
}

TEST_F(DateTimeTest, CountsFromATextAcrossTheCalendar) {
  EXPECT_EQ(GetOldDayStr("2024/3/1"), "2024-02-29 00:00:00");
  EXPECT_EQ(GetOldDayStr_Hour("2024-01-01T1:05", 2), "2023-12-31 23:05:00");
  EXPECT_EQ(GetOldDayStr_Min("2024-01-01 10:00:07", 61), "2024-01-01 08:59:07");
  // A negative count moves forward, as the text helpers go back by their argument.
  EXPECT_EQ(GetOldDayStr_Sec("2024-01-01 10:00:07", -3), "2024-01-01 10:00:10");
  // This one goes the other way: a positive count moves forward. A huge count stops at the last
  // representable moment without an error.
  EXPECT_EQ(GetOldDayDt("2023-02-28", 1), At("2023-03-01 00:00:00"));
  EXPECT_EQ(GetOldDayDt("2023-02-28", INT_MAX), At("9999-12-31 23:59:59"));
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(DateTimeTest, ATextThatIsNoDateIsReportedAndReplaced) {
  for (const char* text :
       {"", "soon", "2023-02-29", "2024-01-01 24:00", "2024-01-01 10", "2024-1-1 0:0:x"}) {
    errors.clear();
    EXPECT_EQ(DateText(GetDayFromStr(text)), "0001-01-01 00:00:00") << text;
    EXPECT_THAT(errors, testing::ElementsAre("日期格式化失败"));
  }
  // Unlike GetDayFromStr(), this falls back to the current time and then goes back its usual day.
  EXPECT_EQ(GetOldDayStr("soon"), "2027-01-14 08:00:00");
}

TEST_F(DateTimeTest, CutsDownToHoursAndHalfHours) {
  const DateTime ten = At("2024-12-31 10:00:00");
  const DateTime later = At("2024-12-31 10:31:00");
  // Minute 30 still belongs to the first half, so 10:30:59 is cut to 10:00 and only 10:31 reaches
  // 10:30.
  EXPECT_EQ(GetHalfHourTou(At("2024-12-31 10:30:59")), ten);
  EXPECT_EQ(GetHalfHourTou(later), At("2024-12-31 10:30:00"));
  EXPECT_EQ(GetLastHalfHour(later, 1), ten);
  // Goes one half hour further back than GetLastHalfHour(): 10:31 is cut to 10:30, and one step
  // gives 10:00 there but two give 09:30 here.
  EXPECT_EQ(GetLastHalfHour_NotContainThisOther(later, 1), At("2024-12-31 09:30:00"));
  EXPECT_EQ(GetOffset_Minute(later, ten), 31);
  EXPECT_EQ(GetOffset_Hour(ten, later), 0);
  EXPECT_EQ(GetDayInt(ten), 2024 * 365 + 506 + 366);
  EXPECT_EQ(GetDate_yyMMdd(ten), 241231);
  EXPECT_EQ(DateTimeToString(later), "2024*12*31*10*31*0");
}

TEST_F(DateTimeTest, DrawsMomentsFromShortAndLongSpans) {
  const DateTime start = At("2024-01-01 00:00:00");
  std::set<DateTime> near;
  std::set<DateTime> far;
  for (int i = 0; i < 50; ++i) {
    // Both ends can be drawn, so a span of two seconds has three moments. With even odds, 50 draws
    // miss one of them about once in 200 million runs.
    near.insert(GetRandomDateTime(start, start + std::chrono::seconds{2}));
    far.insert(GetRandomDateTime(kSmallest, start));
  }
  EXPECT_EQ(near.size(), 3u);
  EXPECT_EQ(*near.begin(), start);
  // Seconds held in 32 bits span only some 136 years, so a draw cut to that size could not come
  // this far.
  EXPECT_GT(*far.rbegin(), At("1500-01-01 00:00:00"));
  EXPECT_LE(*far.rbegin(), start);
}

}  // namespace
}  // namespace kalvora::W::U_DateTime
