#include "core/util/u_date_time.hpp"

#include <algorithm>

#include "core/util/random_between.hpp"
#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/time/time.hpp"

namespace kalvora::W::U_DateTime {
namespace {

namespace chrono = std::chrono;

constexpr chrono::minutes kHalfHour{30};
constexpr DateTime kLargest = chrono::local_days{chrono::year{10000} / 1 / 1} - chrono::seconds{1};

// Brings the text into the stored form, whose reader knows the calendar.
std::optional<DateTime> ParseLoosely(std::string_view text) {
  std::string spaced(text);
  std::ranges::replace_if(
      spaced,
      [](char c) {
        return Contains("-/T:", {&c, 1});
      },
      ' ');
  std::vector<std::string_view> fields = Words(spaced);
  if (fields.size() != 3 && fields.size() != 5 && fields.size() != 6) return std::nullopt;
  fields.resize(6, "0");
  return ParseDateText(fmt::format("{}-{:0>2}-{:0>2} {:0>2}:{:0>2}:{:0>2}", fields[0], fields[1],
                                   fields[2], fields[3], fields[4], fields[5]));
}

DateTime ParseOr(std::string_view text, DateTime fallback) {
  const auto parsed = ParseLoosely(text);
  if (!parsed) Log::Error("日期格式化失败");
  return parsed.value_or(fallback);
}

DateTime Shifted(DateTime dt, chrono::seconds by) {
  return std::clamp(dt + by, kSmallest, kLargest);
}

std::string TextBefore(std::string_view text, chrono::seconds by) {
  return DateText(Shifted(ParseOr(text, LocalNow()), -by));
}

std::string DateJoined(const CalendarTime& time, std::string_view sep) {
  return fmt::format("{1}{0}{2}{0}{3}", sep, time.year, time.month, time.day);
}

std::string TimeJoined(const CalendarTime& time, std::string_view sep) {
  return fmt::format("{1}{0}{2}{0}{3}", sep, time.hour, time.minute, time.second);
}

}  // namespace

std::int64_t GeTimeStamp() { return SaturatingCast<std::int64_t>(Time::UnixNow() * 1000); }

DateTime GetDayFromStr(std::string_view text) { return ParseOr(text, kSmallest); }

DateTime GetOldDayDt(std::string_view text, int day) {
  return Shifted(ParseOr(text, LocalNow()), chrono::days{day});
}

std::string GetOldDayStr(std::string_view text) { return TextBefore(text, chrono::days{1}); }

std::string GetOldDayStr_Hour(std::string_view text, int n) {
  return TextBefore(text, chrono::hours{n});
}

std::string GetOldDayStr_Min(std::string_view text, int n) {
  return TextBefore(text, chrono::minutes{n});
}

std::string GetOldDayStr_Sec(std::string_view text, int n) {
  return TextBefore(text, chrono::seconds{n});
}

std::int64_t GetOffset_Minute(DateTime big, DateTime small) {
  return (big - small) / chrono::minutes{1};
}

std::int64_t GetOffset_Hour(DateTime big, DateTime small) {
  return (big - small) / chrono::hours{1};
}

DateTime GetHourTou(DateTime dt) { return chrono::floor<chrono::hours>(dt); }

DateTime GetHalfHourTou(DateTime dt) {
  const DateTime hour = GetHourTou(dt);
  return chrono::floor<chrono::minutes>(dt - hour) > kHalfHour ? hour + kHalfHour : hour;
}

DateTime GetLastHalfHour(DateTime dt, int n) { return Shifted(GetHalfHourTou(dt), -kHalfHour * n); }

DateTime GetLastHalfHour_NotContainThisOther(DateTime dt, int n) {
  return Shifted(GetHourTou(dt), -kHalfHour * n);
}

DateTime GetRandomDateTime(DateTime min, DateTime max) {
  const auto [first, last] = std::minmax(min, max);
  return first + chrono::seconds{RandomBetween(0, (last - first).count())};
}

int GetDayInt(DateTime dt) {
  const int year = ToCalendar(dt).year;
  const auto daysBefore = (dt - chrono::local_days{chrono::year{year} / 1 / 1}) / chrono::days{1};
  return year * 365 + year / 4 + static_cast<int>(daysBefore) + 1;
}

int CurrentDay() { return GetDayInt(LocalNow()); }

int GetDate_yyMMdd(DateTime dt) {
  const CalendarTime time = ToCalendar(dt);
  return time.year % 100 * 10000 + time.month * 100 + time.day;
}

std::string DateTimeToString(DateTime dt) {
  const CalendarTime time = ToCalendar(dt);
  return DateJoined(time, "*") + "*" + TimeJoined(time, "*");
}

std::string NowDateTime(std::string_view dateSep, std::string_view timeSep) {
  const CalendarTime now = ToCalendar(LocalNow());
  return DateJoined(now, dateSep) + " " + TimeJoined(now, timeSep);
}

std::string GetDate(std::string_view sep) {
  const CalendarTime now = ToCalendar(LocalNow());
  return fmt::format("{1}{0}{2:02}{0}{3:02}", sep, now.year, now.month, now.day);
}

std::string GetDateAndHour(std::string_view sep) {
  return fmt::format("{}{}{}", GetDate(sep), sep, ToCalendar(LocalNow()).hour);
}

std::string GetTime(std::string_view sep) { return TimeJoined(ToCalendar(LocalNow()), sep); }

}  // namespace kalvora::W::U_DateTime
