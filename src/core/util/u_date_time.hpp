// Arithmetic and texts of local date-times. Numbers in texts are unpadded unless it says otherwise,
// and a result stays within the years 1 to 9999.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/util/date_time.hpp"

namespace kalvora::W::U_DateTime {

constexpr DateTime kSmallest = std::chrono::local_days{std::chrono::year{1} / 1 / 1};

// Milliseconds since 1970, UTC.
std::int64_t GeTimeStamp();

// A text is a date such as "2027-01-15" or "2027/1/15", with or without a time of day. Any other
// gives an error line and the smallest date-time.
DateTime GetDayFromStr(std::string_view text);

// These start from now if the text is no date. The first counts forwards, the others backwards.
DateTime GetOldDayDt(std::string_view text, int day);
std::string GetOldDayStr(std::string_view text);
std::string GetOldDayStr_Hour(std::string_view text, int n);
std::string GetOldDayStr_Min(std::string_view text, int n);
std::string GetOldDayStr_Sec(std::string_view text, int n);

// Cut towards zero.
std::int64_t GetOffset_Minute(DateTime big, DateTime small);
std::int64_t GetOffset_Hour(DateTime big, DateTime small);

// The start of the hour, or of the half hour. Minute 30 still counts as the first half.
DateTime GetHourTou(DateTime dt);
DateTime GetHalfHourTou(DateTime dt);
// n half hours before the start of the half hour, or of the hour.
DateTime GetLastHalfHour(DateTime dt, int n);
DateTime GetLastHalfHour_NotContainThisOther(DateTime dt, int n);

DateTime GetRandomDateTime(DateTime min, DateTime max);

// A number for the day: year * 365 + year / 4 + the day of the year.
int GetDayInt(DateTime dt);
int CurrentDay();
// 240115 for 15 January 2024.
int GetDate_yyMMdd(DateTime dt);
// "2024*1*15*8*5*0"
std::string DateTimeToString(DateTime dt);

// Texts of the present moment.
std::string NowDateTime(std::string_view dateSep, std::string_view timeSep);
inline constexpr auto& GetWeek_Eng = NowDateTime;
// Month and day have two digits.
std::string GetDate(std::string_view sep);
std::string GetDateAndHour(std::string_view sep);
std::string GetTime(std::string_view sep);

}  // namespace kalvora::W::U_DateTime
