#include "core/util/date_time.hpp"

#include <fmt/core.h>

#include "engine/base/strings.hpp"
#include "engine/time/time.hpp"

namespace kalvora {

namespace chrono = std::chrono;

DateTime LocalNow() {
  return DateTime{chrono::seconds{Time::UnixSeconds() + Time::UtcOffsetSeconds()}};
}

CalendarTime ToCalendar(DateTime time) {
  const auto midnight = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date{midnight};
  const chrono::hh_mm_ss clock{time - midnight};
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(unsigned{date.month()}),
          .day = static_cast<int>(unsigned{date.day()}),
          .hour = static_cast<int>(clock.hours().count()),
          .minute = static_cast<int>(clock.minutes().count()),
          .second = static_cast<int>(clock.seconds().count())};
}

std::string DateText(DateTime time) {
  const auto [year, month, day, hour, minute, second] = ToCalendar(time);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

std::optional<DateTime> ParseDateText(std::string_view text) {
  constexpr std::string_view kForm = "yyyy-mm-dd hh:mm:ss";
  if (text.size() != kForm.size()) return std::nullopt;

  const auto field = [text](std::size_t at, std::size_t digits = 2) {
    return ParseNumber<int>(text.substr(at, digits)).value_or(0);
  };
  const auto date = chrono::year{field(0, 4)} / field(5) / field(8);
  if (!date.ok()) return std::nullopt;

  const DateTime time = chrono::local_days{date} + chrono::hours{field(11)} +
                        chrono::minutes{field(14)} + chrono::seconds{field(17)};
  // A wrong separator or a 61st minute does not survive the way back.
  if (DateText(time) != text) return std::nullopt;
  return time;
}

}  // namespace kalvora
