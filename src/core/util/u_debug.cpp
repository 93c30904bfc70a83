#include "core/util/u_debug.hpp"

#include <algorithm>

#include "engine/app/application.hpp"
#include "engine/base/app_state.hpp"
#include "engine/base/math.hpp"

namespace kalvora::U_Debug {
namespace {

constexpr int kColumnGap = 5;

struct Switches {
  bool isCloseAll = false;
};

void LogIn(std::string_view color, std::string_view str) {
  if (!isCloseAll()) Log::Info("<COLOR={}><b>{}</b></color>", color, str);
}

std::string Padded(std::string_view text, int count, char filler) {
  std::string padded(text);
  if (std::ssize(padded) < count) padded.resize(count, filler);
  return padded;
}

}  // namespace

bool& isCloseAll() { return AppState<Switches>().isCloseAll; }

void LogYellow(std::string_view str) { LogIn("yellow", str); }
void LogCyan(std::string_view str) { LogIn("cyan", str); }
void LogGreen(std::string_view str) { LogIn("#00FF00", str); }
void LogRed(std::string_view str) { LogIn("red", str); }
void LogMagenta(std::string_view str) { LogIn("magenta", str); }
void LogGreenMj(std::string_view str) { LogIn("#65c101", str); }
void LogYellowCoin(std::string_view str) { LogIn("#ffb400", str); }

void LogColor(std::string_view str, Color color) {
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  LogIn(fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b)), str);
}

void LogColorInt(std::string_view str, int colorInt) {
  constexpr void (*kLoggers[])(std::string_view) = {LogYellow, LogCyan, LogGreen, LogRed,
                                                    LogMagenta};
  if (colorInt >= 1 && colorInt <= std::ssize(kLoggers)) kLoggers[colorInt - 1](str);
}

void LogStr(std::string_view str) {
  if (!isCloseAll()) Log::Info("{}", str);
}

void LogErrorStr(std::string_view str) {
  if (!isCloseAll()) Log::Error("{}", str);
}

std::string SetFormat(int count, const std::vector<std::string>& texts) {
  std::string line;
  for (const std::string& text : texts)
    line += Padded(text, &text == &texts.back() ? 0 : count, ' ');
  return line;
}

std::string SetFormat(const std::vector<std::string>& texts) {
  std::size_t longest = 0;
  for (const std::string& text : texts) longest = std::max(longest, text.size());
  return SetFormat(static_cast<int>(longest) + kColumnGap, texts);
}

std::string SetFormat(std::string_view str, int count) {
  const bool endsInTab = !str.empty() && std::ssize(str) < count;
  return Padded(str, count, '*') + (endsInTab ? "\t" : "");
}

void DebugTable(int count, const std::vector<std::string>& texts) {
  Log::Info("{}", SetFormat(count, texts));
}

void DebugTable(const std::vector<std::string>& texts) { Log::Info("{}", SetFormat(texts)); }

std::string GetProjectPath() {
  const auto parent =
      (std::filesystem::absolute(Application::DataFolder()) / "..").lexically_normal();
  return parent.parent_path();
}

}  // namespace kalvora::U_Debug
