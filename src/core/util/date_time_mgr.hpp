// The clock that the server's time stamps are compared with, and the text of a countdown.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>

#include "core/singleton.hpp"
#include "engine/base/event.hpp"
#include "engine/time/time.hpp"

namespace kalvora {

class DateTimeMgr : public Singleton<DateTimeMgr> {
 public:
  // Open to subscribers; nothing raises it so far.
  Event<> EventNewDay;

  // Whole seconds since 1970, UTC.
  static std::int64_t GetCurrentTime() { return Time::UnixSeconds(); }

  // "59s", "1m5s" or "1h2m5s".
  static std::string Convert_Sec_To_hms(std::int64_t sec) {
    constexpr int kMinute = 60;
    constexpr int kHour = 60 * kMinute;
    if (sec < kMinute) return fmt::format("{}s", sec);
    if (sec < kHour) return fmt::format("{}m{}s", sec / kMinute, sec % kMinute);
    return fmt::format("{}h{}m{}s", sec / kHour, sec % kHour / kMinute, sec % kMinute);
  }
};

}  // namespace kalvora
