/*
 * Writes tagged lines to the engine's log behind a switch of its own, which is kept in AppState.
 * Init sets that switch and the engine's logger together, and DebugLog and Error return early
 * unless both let the line through.
 */
#include "sdk/log_tool.hpp"

#include <array>
#include <string>

#include "engine/base/app_state.hpp"
#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"

namespace kalvora::LogTool {
namespace {

// By Color.
constexpr std::array m_colorS{
    "{0}",
    "<color=#ff0000>{0}</color>",
    "<color=#ffff00ff>{0}</color>",
    "<color=#008000ff>{0}</color>",
    "<color=#0000ffff>{0}</color>",
    "<color=#add8e6ff>{0}</color>",
    "<color=#800080ff>{0}</color>",
    "<color=#c0c0c0ff>{0}</color>",
};

struct Switch {
  bool on = false;
};

// Asked before any text is built, so a silent log costs no formatting.
bool IsHeard() { return logFlg() && Log::IsHeard(); }

std::string Tagged(std::string_view log, std::string_view path, std::string_view name) {
  // Only the last part of the path is kept: "loaded" from Start in src/sdk/a.cpp becomes
  // [a.cpp_Start]:loaded.
  return fmt::format("[{}_{}]:{}", Split(path, '/').back(), name, log);
}

}  // namespace

void Init(bool logFlg) {
  AppState<Switch>().on = logFlg;
  Log::SetEnabled(logFlg);
}

bool logFlg() { return AppState<Switch>().on; }

void DebugLog(std::string_view log, Color color, std::optional<std::string_view> path,
              std::string_view name) {
  if (!IsHeard()) return;
  // The table must keep the order of Color: green is 3 and picks the fourth entry. A color added
  // without an entry makes at() throw.
  const std::string_view format = m_colorS.at(static_cast<std::size_t>(color));
  // The finished line is passed as an argument, not as the format, so braces in a message are not
  // taken for placeholders.
  Log::Info("{}", FillIn(format, Tagged(log, path.value_or(""), name)));
}

void Error(std::string_view log, std::optional<std::string_view> path, std::string_view name) {
  if (!IsHeard()) return;
  // The path defaults to the caller's file, so the prefix appears only when a caller passes an
  // explicit nullopt.
  Log::Error("{}{}", path ? "" : "Error!!! ", Tagged(log, path.value_or(""), name));
}

}  // namespace kalvora::LogTool
