/*
 * Plays at random and checks between bouts that the game is still sound. Play alternates stretches
 * of Act, against a misbehaving host, with a Checkup in which the host behaves and a fruit must
 * drop. Restart replaces host, driver and bot but keeps the data folder and the running clock, so
 * saves and time carry over. The random choices are drawn from random_ or from seeds taken from
 * it, so their order is part of what makes a run repeatable.
 */
#include "endure/monkey.hpp"

#include <limits>

#include "engine/app/application.hpp"
#include "engine/app/screen.hpp"
#include "engine/scene/scene.hpp"

namespace kalvora {
namespace {

constexpr float kMischiefSeconds = 180;  // At most, between two checkups.
constexpr float kRestartChance = 0.08f;  // At each checkup.
constexpr double kPatienceSeconds = 600;
constexpr int kAttemptsToDrop = 20;

// Pools of effects and views that are kept for reuse fill up at first, and then no further.
constexpr long kSpareNodes = 400;
constexpr long kSpareRefs = 150;

constexpr const char* kLanguages[] = {"en", "id", "pt", "ru", "th", "vi", "ms"};
// Quotes, an accent, Thai with an emoji, and a byte that is never valid in UTF-8, followed by
// markup.
constexpr const char* kTyping[] = {"a", "Maria \"M\" D'Ávila", "ทุเรียน🍈", "\xff<color=red>", "0"};
constexpr Key kKeys[] = {Key::Escape, Key::Space, Key::Return, Key::Backspace, Key::Tab, Key::A};

// Adds up the nodes, but keeps only the highest reference count found on any one node or
// component.
void Count(const Node& node, long& nodes, long& mostRefs) {
  ++nodes;
  mostRefs = std::max(mostRefs, node.RefCount());
  for (const auto& component : node.components()) {
    mostRefs = std::max(mostRefs, component->RefCount());
  }
  // The fruits come and go; the crate bounds their number.
  if (node.name() == "SpawnFruitPos") return;
  for (const Node* child : node.Children()) Count(*child, nodes, mostRefs);
}

[[noreturn]] void Fail(std::string_view problem) {
  std::string popups;
  for (const std::string& name : ReadBoardState().popups) popups += " " + name;
  throw std::runtime_error(
      fmt::format("{}, {:.0f} s after a launch; open:{}", problem, Time::Now(), popups));
}

}  // namespace

Monkey::Monkey(std::uint64_t seed, Log::Sink log) : random_(seed), log_(std::move(log)) {
  Restart();
}

Monkey::Tally Monkey::Play(double gameSeconds) {
  for (const double end = GameSeconds() + gameSeconds; GameSeconds() < end;) {
    // Set anew in each round, because Checkup leaves the host behaving.
    host_->misbehaving = true;
    const double checkupTime = GameSeconds() + random_.Range(0.0f, kMischiefSeconds);
    while (GameSeconds() < checkupTime) {
      Act();
      CheckCrate();
      if (Application::IsQuitRequested()) Restart();
    }
    // Also in the middle of whatever is going on.
    if (Chance(kRestartChance)) Restart();
    Checkup();
  }
  // The tally runs on over several calls and includes the launch made by the constructor.
  return tally_;
}

// Time::Now() covers the current launch only. After launches of 100 s and 50 s this gives 150.
double Monkey::GameSeconds() const { return secondsBeforeLaunch_ + (driver_ ? Time::Now() : 0); }

Vec2 Monkey::AnyPixel() { return Screen::PixelSize() * Vec2{random_.Value(), random_.Value()}; }

void Monkey::Restart() {
  // Must come before the driver is reset, since GameSeconds leaves out the current launch once the
  // driver is gone.
  secondsBeforeLaunch_ = GameSeconds();
  // Carried over to the new host, so a restart in the middle of a Checkup does not bring the
  // mischief back.
  const bool misbehaving = host_ && host_->misbehaving;
  // The old driver points to the old host, so it has to go before emplace replaces that host.
  driver_.reset();

  const std::uint64_t seed = random_.Range(0, std::numeric_limits<int>::max());
  host_.emplace(seed, Chance(0.3f) ? R"({"cloud": {"use_new_ui": "1", "Compound_Inter_Switch": "on",
                                                   "InterTip": "on", "w_r_v_pop": "0"}})"
                                   : "");
  host_->misbehaving = misbehaving;
  DriverOptions options{.dataFolder = folder_.path(),
                        .ownHost = &*host_,
                        .seed = seed,
                        .language = random_.Pick(kLanguages),
                        .size = {1080, Chance(0.5f) ? 1920.0f : 2400.0f},
                        .log = log_};
  // Moves the device's clock on by the time already played, so a relaunch does not go back in
  // time.
  options.now += secondsBeforeLaunch_;
  driver_.emplace(options).Launch();
  bot_.emplace(*driver_, Chance(0.5f) ? Bot::Style::careful : Bot::Style::random, seed);
  mayExit_ = Chance(0.5f);
  // The baseline for CheckGrowth, taken anew at each launch, so growth is measured within one
  // launch.
  launchCensus_ = TakeCensus();
  ++tally_.launches;
}

void Monkey::Act() {
  // These pointers are used before another frame runs, as a frame could remove the nodes.
  const std::vector<Node*> controls = ReachableControls();
  // The chances apply in turn, each to what the ones before left over. With a popup open and
  // controls in reach, 70% are taps, 12% drags (0.3 x 0.4) and 10.8% typing (0.18 x 0.6).
  if (ReadBoardState().popups.empty() && Chance(0.75f)) {
    tally_.drops += bot_->Play(random_.Range(1.0f, 6.0f));
  } else if (!controls.empty() && Chance(0.7f)) {
    driver_->TapMiddleOf(*random_.Pick(controls));
    ++tally_.taps;
  } else if (Chance(0.4f)) {
    Drag();
  } else if (Chance(0.6f)) {
    driver_->Type(random_.Pick(kTyping));
  } else if (Chance(0.8f)) {
    const Key key = random_.Pick(kKeys);
    // Without mayExit_ an Escape is dropped, and the turn passes without a key.
    if (key != Key::Escape || mayExit_) driver_->PressKey(key);
  } else {
    driver_->app().Suspend();
  }
  // Often without a breath, to catch what cannot stand two taps in a row.
  if (Chance(0.6f)) driver_->Step(random_.Range(0.0f, 1.5f));
}

void Monkey::Drag() {
  // The moves that follow range from -0.2 to 1.2 of each side, so on a width of 1080 they go from
  // -216 to 1296 and also leave the screen.
  driver_->Press(AnyPixel());
  while (Chance(0.7f)) driver_->Move(AnyPixel() * 1.4f - Screen::PixelSize() * 0.2f);
  driver_->Release();
}

void Monkey::Checkup() {
  host_->misbehaving = false;
  // Gives answers that the host was still holding back the time to arrive.
  driver_->Step(UnrulyHost::kMaxDelaySeconds);
  for (int attempt = 0; !DropsAFruit(); ++attempt) {
    // Tested after a failed drop, so there are up to 21 tries, with popups closed up to 20 times
    // in between.
    if (attempt == kAttemptsToDrop) Fail("the board cannot be played");
    if (!bot_->LeavePopups(kPatienceSeconds)) Fail("a popup cannot be left");
    // Leaving the popups may have confirmed the exit, and then the tries go on in a new launch.
    if (Application::IsQuitRequested()) Restart();
  }
  driver_->Step(2);  // For the fruit to land.
  CheckCrate();
  // An open popup brings nodes of its own, which would count as growth.
  if (ReadBoardState().popups.empty()) CheckGrowth();
  ++tally_.checkups;
}

bool Monkey::DropsAFruit() {
  driver_->Step(1);
  const BoardState board = ReadBoardState();
  // No fruit in hand means that the board is not ready yet, and Checkup tries again.
  if (!board.popups.empty() || !board.held) return false;
  // Low on the screen, clear of the entrances that float over the board.
  driver_->Press(Screen::PixelSize() * Vec2{random_.Range(0.2f, 0.8f), 0.65f});
  driver_->Release();
  // The drop counts only if the release has let the fruit go; a touch that something else took
  // leaves it held.
  return !ReadBoardState().held;
}

void Monkey::CheckCrate() const {
  for (const FruitState& fruit : ReadBoardState().fruits) {
    // One that was just let go at the screen's edge is still on its way in.
    const bool inside =
        std::abs(fruit.position.x) < kCrateHalfWidth + 0.15f && fruit.position.y < kCrateFloorY;
    if (inside) continue;
    Fail(fmt::format("a fruit of kind {} is outside the crate at {} {}", fruit.kind,
                     fruit.position.x, fruit.position.y));
  }
}

Monkey::Census Monkey::TakeCensus() {
  // The highest count starts from AppOwner(), so its subscriptions are watched along with those in
  // the scene.
  Census census{.mostRefs = AppOwner()->RefCount()};
  for (const auto& root : Scene::Roots()) Count(*root, census.nodes, census.mostRefs);
  return census;
}

void Monkey::CheckGrowth() const {
  const Census now = TakeCensus();
  // A launch that began with 1200 nodes may reach 1600, and fails at 1601.
  if (now.nodes > launchCensus_.nodes + kSpareNodes) {
    Fail(fmt::format("the nodes grew from {} to {}", launchCensus_.nodes, now.nodes));
  }
  if (now.mostRefs > launchCensus_.mostRefs + kSpareRefs) {
    Fail(fmt::format("an object's subscriptions grew to {}", now.mostRefs));
  }
}

}  // namespace kalvora
