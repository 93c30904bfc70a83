/*
 * Runs a script of text commands against the driver, one to a line, and answers each with one line
 * of JSON. Run takes the name off the line, looks it up in kCommands, and passes what is left to a
 * handler, which takes its own arguments in order and adds its results to the reply. Handlers
 * report bad input by throwing std::runtime_error; Run turns that into a reply with "ok" false, so
 * that later commands still get their turn.
 */
#include "drive/commands.hpp"

#include <istream>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>

#include "drive/board_state.hpp"
#include "drive/bot.hpp"
#include "engine/base/strings.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/time/time.hpp"

namespace kalvora {
namespace {

// What is left of a command's line.
class Line {
 public:
  // Keeps a view, not a copy, so the text must outlive the Line.
  explicit Line(std::string_view text) : text_(text) {}

  bool IsAtEnd() const { return Trim(text_).empty(); }
  std::size_t WordCount() const { return Words(text_).size(); }

  std::string Word() {
    if (IsAtEnd()) throw std::runtime_error("an argument is missing");
    const std::string_view word = Words(text_).front();
    // Cuts through the end of the word by its address, so Words must give views into text_. From "
    // tap a b" this removes 2 + 3 characters and leaves " a b", with the space that Rest then
    // drops.
    text_.remove_prefix(word.data() + word.size() - text_.data());
    return std::string(word);
  }

  template <class T>
  T Number() {
    const std::string word = Word();
    const auto number = ParseNumber<T>(word);
    if (!number) throw std::runtime_error("not a fitting number: " + word);
    return *number;
  }

  // Braces fix the order of evaluation, so x is read before y. Parentheses would not promise that.
  Vec2 Point() { return {Number<float>(), Number<float>()}; }

  // As it stands, less the one space before it.
  std::string Rest() {
    const std::string_view rest = std::exchange(text_, "");
    return std::string(rest.substr(rest.empty() ? 0 : 1));
  }

  // The rest, which may hold spaces but must not be empty.
  std::string Path() {
    if (IsAtEnd()) throw std::runtime_error("an argument is missing");
    return std::string(Trim(std::exchange(text_, "")));
  }

 private:
  std::string_view text_;
};

// To a thousandth, without the noise of a widened float.
double Rounded(double value) { return std::round(value * 1000) / 1000 + 0.0; }

// Leaves out the radius, which State adds for the released fruits but not for the held one.
Json ToJson(const FruitState& fruit) {
  return {{"kind", fruit.kind}, {"x", Rounded(fruit.position.x)}, {"y", Rounded(fruit.position.y)}};
}

void Launch(Driver& driver, Line&, Json&) { driver.Launch(); }
void Press(Driver& driver, Line& line, Json&) { driver.Press(line.Point()); }
void Move(Driver& driver, Line& line, Json&) { driver.Move(line.Point()); }
void Release(Driver& driver, Line&, Json&) { driver.Release(); }
void Tap(Driver& driver, Line& line, Json&) { driver.Tap(line.Path()); }
void Type(Driver& driver, Line& line, Json&) { driver.Type(line.Rest()); }
void Shot(Driver& driver, Line& line, Json&) { driver.Shot(line.Path()); }

void Step(Driver& driver, Line& line, Json&) {
  const auto seconds = line.Number<double>();
  // Zero is allowed.
  if (seconds < 0) throw std::runtime_error("time only goes forward");
  driver.Step(seconds);
}

void PressKey(Driver& driver, Line& line, Json&) {
  const std::string name = line.Word();
  const auto key = ParseEnum<Key>(name);
  if (!key) throw std::runtime_error("no such key: " + name);
  driver.PressKey(*key);
}

void Send(Driver& driver, Line& line, Json&) {
  const std::string address = line.Word();
  // The last dot divides the address, so the object's name may hold dots itself: "A.B.Go" sends
  // "Go" to "A.B". With no dot, the driver's default receiver is used.
  const std::size_t dot = address.rfind('.');
  if (dot == std::string::npos) return driver.Send(address, line.Rest());
  driver.Send(address.substr(dot + 1), line.Rest(), address.substr(0, dot));
}

void Answer(Driver& driver, Line& line, Json&) {
  const std::string query = line.Word();
  driver.Answer(query, line.Rest());
}

void Calls(Driver& driver, Line&, Json& reply) {
  // Set even when there are no calls, so that a reader finds an empty array rather than no field.
  Json& calls = reply["calls"] = Json::array();
  for (const HostCall& call : driver.TakeCalls()) {
    calls.push_back({{"method", call.method}, {"args", ArgumentsOf(call)}});
  }
}

void Get(Driver&, Line& line, Json& reply) {
  // Null for an unknown key. std::get_if accepts that and gives null in turn, so the value shown
  // stays null.
  const Prefs::Value* value = Prefs::Find(line.Word());
  Json& shown = reply["value"];
  if (const auto* integer = std::get_if<int>(value)) shown = *integer;
  // Printed as a float and parsed again, so that 0.1f shows as 0.1 and not as 0.10000000149. The #
  // keeps the point in "2.0", so that Set would store it as a float again, not as an integer.
  if (const auto* real = std::get_if<float>(value)) shown = ParseJson(fmt::format("{:#}", *real));
  if (const auto* text = std::get_if<std::string>(value)) shown = *text;
  // Infinity and NaN have no JSON form, so a text that failed to parse is shown as null.
  if (shown.is_discarded()) shown = nullptr;
}

void Set(Driver&, Line& line, Json&) {
  const std::string key = line.Word();
  const Json value = ParseJson(line.Rest());
  // The type of the JSON value chooses the type of the preference: 2 is stored as an integer, 2.0
  // as a float. Anything else, such as true or a list, reaches the error at the end.
  if (value.is_null()) return Prefs::DeleteKey(key);
  if (value.is_string()) return Prefs::SetString(key, value.get<std::string>());
  // Must come before the next test, as is_number also holds for floats.
  if (value.is_number_float()) return Prefs::SetFloat(key, Line(value.dump()).Number<float>());
  // Goes through text so that Number checks the range: 3000000000 gives an error instead of being
  // cut to fit an int.
  if (value.is_number()) return Prefs::SetInt(key, Line(value.dump()).Number<int>());
  throw std::runtime_error("a preference is a JSON number, text or null");
}

void Place(Driver&, Line& line, Json&) {
  // Read in a statement of its own, because the order in which a call's arguments are evaluated is
  // not fixed.
  const int kind = line.Number<int>();
  PlaceFruit(kind, line.Point());
}

void PlayByBot(Driver& driver, Line& line, Json& reply) {
  const std::string name = line.Word();
  const auto style = ParseEnum<Bot::Style>(name);
  if (!style) throw std::runtime_error("no such bot: " + name);
  const auto seconds = line.Number<double>();
  // The seed may be left out, and is then 1, the same as Bot's own default.
  const int seed = line.IsAtEnd() ? 1 : line.Number<int>();
  // Each command makes a new bot, so its random numbers start afresh from the seed. Fewer drops
  // than expected can mean that a popup ended the play early.
  reply["drops"] = Bot(driver, *style, static_cast<std::uint64_t>(seed)).Play(seconds);
}

void State(Driver&, Line&, Json& reply) {
  const BoardState board = ReadBoardState();
  reply["time"] = Rounded(Time::Now());
  reply["popups"] = board.popups;
  reply["paused"] = board.paused;
  reply["warning"] = board.warning;
  reply["score"] = board.score;
  // An explicit null when no fruit is held, so the field is there either way.
  reply["held"] = board.held ? ToJson(*board.held) : Json();
  Json& fruits = reply["fruits"] = Json::array();
  for (const FruitState& fruit : board.fruits) {
    fruits.emplace_back(ToJson(fruit))["radius"] = Rounded(fruit.radius);
  }
}

void Ui(Driver&, Line& line, Json& reply) {
  Json& nodes = reply["nodes"] = Json::array();
  for (const UiItem& item : ListInterface(Trim(line.Rest()))) {
    const auto [corner, size] = item.pixels;
    Json node = {
        {"path", item.path},
        {"rect",
         {std::lround(corner.x), std::lround(corner.y), std::lround(size.x), std::lround(size.y)}}};
    // Left out, not set to false, for an item to which it does not apply.
    if (item.interactable) node["interactable"] = *item.interactable;
    // The overflow only has a meaning for text, so the two come together or not at all.
    if (item.text) node.update({{"text", *item.text}, {"overflow", item.overflow}});
    nodes.push_back(std::move(node));
  }
}

// For a command whose last argument is the rest of the line.
constexpr std::size_t kRest = std::numeric_limits<std::size_t>::max();

struct Command {
  std::string_view name;
  void (*run)(Driver& driver, Line& line, Json& reply);
  // An upper limit only. Too few arguments come to light when the handler asks Line for one that
  // is not there.
  std::size_t mostArguments;
  bool needsLaunch = true;
};

// The three marked false may run before the launch, so that answers and preferences can be in
// place when the game starts.
constexpr Command kCommands[] = {
    {"launch", Launch, 0, false},
    {"answer", Answer, kRest, false},
    {"set", Set, kRest, false},
    {"step", Step, 1},
    {"press", Press, 2},
    {"move", Move, 2},
    {"release", Release, 0},
    {"tap", Tap, kRest},
    {"type", Type, kRest},
    {"key", PressKey, 1},
    {"send", Send, kRest},
    {"calls", Calls, 0},
    {"get", Get, 1},
    {"place", Place, 3},
    {"bot", PlayByBot, 3},
    {"state", State, 0},
    {"ui", Ui, kRest},
    {"shot", Shot, kRest},
};

Json Run(Driver& driver, Line line) try {
  // Comes first, so after a failed launch each further command, even another launch, repeats the
  // reason.
  if (const auto& failure = driver.LaunchFailure()) {
    throw std::runtime_error("the game failed to launch: " + *failure);
  }
  const std::string name = line.Word();
  const auto command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw std::runtime_error("no such command: " + name);
  if (command->needsLaunch && !driver.IsLaunched()) throw std::runtime_error("launch comes first");
  // The name is already gone, so this counts arguments alone: "step 1 2" is refused before any
  // time passes. With kRest no count can be too many.
  if (line.WordCount() > command->mostArguments) throw std::runtime_error("too many arguments");

  Json reply = {{"ok", true}};
  command->run(driver, line, reply);
  return reply;
} catch (const std::runtime_error& error) {
  // Replaces whatever the handler had put in its reply so far. What it had already done to the
  // game stays done.
  return {{"ok", false}, {"error", error.what()}};
}

}  // namespace

bool RunCommands(Driver& driver, std::istream& input, std::ostream& output) {
  bool allWell = true;
  for (std::string text; std::getline(input, text);) {
    // These lines get no reply, so replies pair up with commands and not with lines.
    if (Trim(text).empty() || Trim(text).starts_with('#')) continue;
    const Json reply = Run(driver, Line(text));
    // One failure makes the final result false, but the loop goes on to the end of the input.
    allWell &= reply["ok"].get<bool>();
    // std::endl also flushes, so a program that waits for each reply before it sends the next
    // command is not left hanging.
    output << WriteJson(reply) << std::endl;
  }
  return allWell;
}

}  // namespace kalvora
