// The device's local time, to the second, and the text in which the SDK layer stores it.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace kalvora {

using DateTime = std::chrono::local_seconds;

DateTime LocalNow();

// "2027-01-15 08:00:00", whatever the player's locale.
std::string DateText(DateTime time);
// Nothing for a text that is no date in that form.
std::optional<DateTime> ParseDateText(std::string_view text);

}  // namespace kalvora
