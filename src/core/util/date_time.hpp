// The device's local time, to the second, and the text in which it is stored.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace kalvora {

using DateTime = std::chrono::local_seconds;

DateTime LocalNow();

// As a calendar and a clock show it: January is month 1.
struct CalendarTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

CalendarTime ToCalendar(DateTime time);

// "2027-01-15 08:00:00", whatever the player's locale.
std::string DateText(DateTime time);
// Nothing for a text that is no date in that form.
std::optional<DateTime> ParseDateText(std::string_view text);

}  // namespace kalvora
