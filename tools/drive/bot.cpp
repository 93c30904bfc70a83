#include "drive/bot.hpp"

#include <limits>

#include "drive/driver.hpp"
#include "engine/app/application.hpp"
#include "engine/app/screen.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/time/time.hpp"

namespace kalvora {
namespace {

// With the wait for the next fruit, this makes a drop every 1.4 s or so: a relaxed player's pace.
constexpr double kThinkSeconds = 0.55;
constexpr double kWaitSeconds = 12;
constexpr int kAimSteps = 48;
constexpr float kTouchGap = 0.08f;

// What a careful bot makes of a landing place. One unit of depth is worth 1.
constexpr float kMergeWorth = 8;
constexpr float kNextKindWorth = 1.5f;  // It lies beside what it will merge with next.
constexpr float kBurialCost = 1.2f;     // For each kind that a fruit under it is smaller.
constexpr float kSortingWorth = 0.25f;  // For each unit to the left, times its kind beyond 1.5.

// Where the held fruit first touches something if it falls straight down.
Vec2 LandingPlace(const BoardState& board, float x) {
  const float radius = board.held->radius;
  float y = kCrateFloorY - radius;
  for (const FruitState& fruit : board.fruits) {
    const float reach = radius + fruit.radius;
    const float aside = std::abs(fruit.position.x - x);
    if (aside < reach) y = std::min(y, fruit.position.y - std::sqrt(reach * reach - aside * aside));
  }
  return {x, y};
}

float WorthOfDrop(const BoardState& board, float x) {
  const FruitState& held = *board.held;
  const Vec2 landing = LandingPlace(board, x);
  float worth = landing.y - kSortingWorth * x * (static_cast<float>(held.kind) - 1.5f);
  for (const FruitState& fruit : board.fruits) {
    if (Distance(fruit.position, landing) > held.radius + fruit.radius + kTouchGap) continue;
    const int larger = fruit.kind - held.kind;
    if (larger == 0) worth += kMergeWorth;
    if (larger == 1) worth += kNextKindWorth;
    if (larger < 0) worth += kBurialCost * static_cast<float>(larger);
  }
  return worth;
}

}  // namespace

void DropAt(Driver& driver, float worldX) {
  const Vec2 pixel = (Screen::ToPixels() * Camera::MainView())({worldX, 0});
  driver.Press(pixel);
  driver.Move(pixel);
  driver.Release();
}

int Bot::Play(double seconds) {
  int drops = 0;
  double readySince = Time::Now();
  for (const double end = Time::Now() + seconds; Time::Now() < end;) {
    const BoardState board = ReadBoardState();
    if (!board.popups.empty()) break;
    if (!board.held || board.paused) readySince = Time::Now();
    if (Time::Now() - readySince < kThinkSeconds) {
      driver_.StepFrames(3);
      continue;
    }
    DropAt(driver_, ChooseX(board));
    drops += !ReadBoardState().held;
  }
  return drops;
}

bool Bot::LeavePopups(double seconds) {
  for (const double start = Time::Now(); Time::Now() < start + seconds;) {
    if (ReadBoardState().popups.empty() || Application::IsQuitRequested()) return true;
    // Some ways out only show to one who leaves the screen alone for a while.
    const bool waits = Time::Now() > start + kWaitSeconds && random_.Range(0, 4) == 0;
    driver_.Step(waits ? kWaitSeconds : kThinkSeconds);
    const std::vector<Node*> controls = ReachableControls();
    if (controls.empty() || ReadBoardState().popups.empty()) continue;
    driver_.TapMiddleOf(*random_.Pick(controls));
  }
  return false;
}

float Bot::ChooseX(const BoardState& board) {
  const float limit = kCrateHalfWidth - board.held->radius;
  if (style_ == Style::random) return random_.Range(-limit, limit);

  float bestX = 0;
  float bestWorth = std::numeric_limits<float>::lowest();
  for (int step = 0; step <= kAimSteps; ++step) {
    const float x = Lerp(-limit, limit, static_cast<float>(step) / kAimSteps);
    if (const float worth = WorthOfDrop(board, x); worth > bestWorth) {
      bestX = x;
      bestWorth = worth;
    }
  }
  return bestX;
}

}  // namespace kalvora
