/*
 * The fixture owns one driver, built from `options` on first use, and stands in for the host by
 * sending the replies that the game expects. Calls that the game makes to the host are gathered
 * from the driver into `calls_`, from which CallsTo and MethodsCalled take them out. Options must
 * therefore be set before the first game(), and a call can be read only once.
 */
#include "support/play_test.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/strings.hpp"

namespace kalvora {
namespace {

constexpr double kLoadingSeconds = 2.5;

constexpr char kPlainUserInfo[] = R"({
  "flag": 0, "coin": 0, "durian": 0, "launch_country": "BR", "next_slots_score": 1000,
  "cash": "0", "decimals": 2, "unlock_fruit": 2048, "level": 0,
  "goods": {"coin": 500000, "name": "R$1", "cash": "1", "symbol": "R$"}})";

}  // namespace

PlayTest::PlayTest() {
  options.dataFolder = folder.path();
  options.host = DriverOptions::HostKind::manual;
  // The callback uses `this`; `game_` is the last member, so the driver is destroyed before the
  // log that it writes to.
  options.log = [this](Log::Level, std::string_view line) { log.emplace_back(line); };
}

Driver& PlayTest::game() {
  if (!game_) game_ = std::make_unique<Driver>(options);
  return *game_;
}

void PlayTest::Quit() {
  // Read while the driver still exists, so that the next one starts at the time where this one
  // stopped.
  options.now = Time::UnixNow();
  game_.reset();
  calls_.clear();
}

void PlayTest::UseSandbox(std::string settings) {
  options.host = DriverOptions::HostKind::sandbox;
  options.sandboxSettings = std::move(settings);
}

void PlayTest::StartAsNewPlayer() {
  Launch();
  // Only the manual host needs these replies from the test; the sandbox answers for itself.
  if (options.host == DriverOptions::HostKind::manual) {
    game().Send("init_Finish", "{}");
    game().Send("queryUserInfo_Finish", UserInfo());
  }
  game().Step(kLoadingSeconds);
}

void PlayTest::StartPlaying() {
  // Makes the driver first, so that SkipGuide can act before StartAsNewPlayer launches the game.
  game();
  SkipGuide();
  StartAsNewPlayer();
  game().Step(1);  // The first fruit takes its time.
  MethodsCalled();
}

std::string PlayTest::UserInfo(std::string_view changes) {
  Json info = ParseJson(kPlainUserInfo);
  // Nested objects merge key by key: {"goods": {"coin": 5}} keeps the other goods keys.
  info.merge_patch(Json::parse(changes));
  return WriteJson(info);
}

void PlayTest::PlayVideo(bool watchedToEnd) {
  game().Send("setRewardListener_onRewardedVideoAdOpened",
              R"({"price_int":12.5,"currency":"BRL"})");
  game().Send("setRewardListener_onRewardedVideoStarted");
  // The closing message carries whether the video was seen to its end, "1" or "0".
  game().Send("setRewardListener_onRewardedVideoAdClosed", watchedToEnd ? "1" : "0");
}

std::string PlayTest::TextOf(std::string_view path) {
  for (const UiItem& item : ListInterface(path)) {
    if (item.text) return *item.text;
  }
  return "";
}

std::vector<std::string> PlayTest::OverflowingTexts() {
  std::vector<std::string> texts;
  for (const UiItem& item : ListInterface()) {
    if (item.overflow) texts.push_back(item.path + ": " + *item.text);
  }
  return texts;
}

std::vector<std::string> PlayTest::CallsTo(std::string_view method) {
  CollectCalls();
  std::vector<std::string> arguments;
  for (const HostCall& call : calls_) {
    if (call.method == method) arguments.push_back(WriteJson(ArgumentsOf(call)));
  }
  // Only this method's calls leave the list. With init, showNative, init pending, CallsTo("init")
  // gives two entries and leaves showNative for MethodsCalled.
  std::erase_if(calls_, [&](const HostCall& call) { return call.method == method; });
  return arguments;
}

std::vector<std::string> PlayTest::MethodsCalled() {
  CollectCalls();
  std::vector<std::string> methods;
  for (const HostCall& call : std::exchange(calls_, {})) methods.push_back(call.method);
  return methods;
}

bool PlayTest::Logged(std::string_view text) const {
  return std::ranges::any_of(log, [&](const std::string& line) { return Contains(line, text); });
}

void PlayTest::CollectCalls() { std::ranges::move(game().TakeCalls(), std::back_inserter(calls_)); }

}  // namespace kalvora
