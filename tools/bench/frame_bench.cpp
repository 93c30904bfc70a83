// What the engine and the game add to the physics, in time and in allocations.

#include <box2d/box2d.h>

#include <atomic>

#include "bench/stage.hpp"
#include "board/fruits/fruit.hpp"
#include "drive/bot.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/physics.hpp"
#include "engine/time/time.hpp"

namespace {

// Needs no start-up code, so it can count before any constructor has run. Atomic, because
// libraries may allocate on threads of their own.
std::atomic<long> allocations = 0;

}  // namespace

// Counts `new` and the libraries' own allocations alike.
extern "C" void* __libc_malloc(std::size_t size);
// Defined in the program, this takes the place of the C library's malloc and hands each request on
// to glibc's own entry point. It must not allocate, or it would call itself without end. The order
// is relaxed because only the total matters.
extern "C" void* malloc(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}

namespace kalvora {
namespace {

// Shorter than the half second after which Box2D lets a still body sleep.
constexpr int kFramesAwake = 20;

// The same pile in Box2D alone.
class BarePile {
 public:
  // Copies the positions as they are now, so the pile must have settled first. Y grows downwards:
  // the floor's centre is 2 below kCrateFloorY, which puts its upper face right there, and the
  // side walls' inner faces are at plus and minus halfWidth.
  BarePile(const std::vector<Fruit*>& fruits, float halfWidth) {
    constexpr float kHalfThickness = 2;
    AddWall({0, kCrateFloorY + kHalfThickness}, {halfWidth + kHalfThickness, kHalfThickness});
    for (const float side : {-1.0f, 1.0f}) {
      AddWall({side * (halfWidth + kHalfThickness), 0}, {kHalfThickness, 20});
    }
    for (const Fruit* fruit : fruits) Add(*fruit);
  }

  void Wake() {
    for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
  }
  void Step() { world_.Step(Time::kDefaultFixedDelta, 8, 3); }

 private:
  void AddWall(b2Vec2 center, b2Vec2 halfSize) {
    b2PolygonShape box;
    // The offset is in the shape; the body stays at the origin, and is static by default.
    box.SetAsBox(halfSize.x, halfSize.y, center, 0);
    const b2BodyDef wall;
    world_.CreateBody(&wall)->CreateFixture(&box, 0);
  }

  void Add(const Fruit& fruit) {
    b2BodyDef body;
    body.type = b2_dynamicBody;
    body.position = {fruit.Position().x, fruit.Position().y};
    body.gravityScale = fruit.body().GravityScale();
    body.angularDamping = 0.6f;
    b2CircleShape circle;
    circle.m_radius = fruit.Radius();
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1;
    fixture.friction = fruit.body().Material()->friction;
    fixture.restitution = fruit.body().Material()->bounciness;
    world_.CreateBody(&body)->CreateFixture(&fixture);
  }

  b2World world_{{0, Physics::kGravity}};
};

// The two take turns, so that whatever else the machine does slows both alike.
void FrameAgainstBareBox2D(benchmark::State& state) {
  Stage stage;
  const std::vector<Fruit*> fruits = stage.Pile(static_cast<int>(state.range()));
  BarePile bare(fruits, stage.halfWidth());
  double gameSeconds = 0;
  double bareSeconds = 0;
  // Each pass counts as 20 iterations, so 3000 of them make 150 passes, and the time set below is
  // spread over 20 frames.
  while (state.KeepRunningBatch(kFramesAwake)) {
    // Writes each velocity back unchanged. This and the waking of the bare pile come before the
    // clock starts, and so count for neither side.
    for (Fruit* fruit : fruits) fruit->body().SetVelocity(fruit->body().Velocity());
    bare.Wake();
    const double start = SteadySeconds();
    stage.driver().StepFrames(kFramesAwake);
    const double between = SteadySeconds();
    for (int i = 0; i < kFramesAwake; ++i) bare.Step();
    bareSeconds += SteadySeconds() - between;
    gameSeconds += between - start;
    state.SetIterationTime(between - start);
    // A sleeping pile would leave the physics next to nothing to do, and the ratio would say
    // little.
    if (Physics::IsAtRest()) return state.SkipWithError("the pile is not awake");
  }
  Report(state, gameSeconds / bareSeconds, 2, "x");
}

void AllocationsInARestingFrame(benchmark::State& state) {
  Stage stage;
  stage.FillCrate();
  if (!Physics::IsAtRest()) return state.SkipWithError("the pile is not at rest");
  std::vector<long> counts;
  counts.reserve(state.max_iterations);
  for (auto _ : state) {
    const long before = allocations;
    stage.driver().StepFrames();
    counts.push_back(allocations - before);
  }
  // Tells a single spike from a steady habit, which the maximum reported below cannot.
  state.counters["frames_that_allocate"] =
      static_cast<double>(std::ranges::count_if(counts, [](long count) { return count > 0; }));
  Report(state, static_cast<double>(std::ranges::max(counts)), 0, " allocations");
}

void DrawCallsForAFullCrate(benchmark::State& state) {
  Stage stage;
  stage.FillCrate();
  Screenshot& screenshot = stage.driver().screenshot();
  for (auto _ : state) screenshot.Take();
  Report(state, screenshot.DrawCalls(), 20, " calls");
}

void AnHourOfPlay(benchmark::State& state) {
  constexpr double kHour = 3600;
  Stage stage;
  Bot bot(stage.driver(), Bot::Style::careful);
  int drops = 0;
  // Real time, started after the launch, for an hour of game time: the budget of 18 s asks for 200
  // times the speed of play.
  const double start = SteadySeconds();
  for (auto _ : state) {
    // Play returns early when a popup opens. LeavePopups then clears it, and the next round goes
    // on with what is left of the hour.
    for (const double end = Time::Now() + kHour; Time::Now() < end;) {
      drops += bot.Play(end - Time::Now());
      bot.LeavePopups(end - Time::Now());
      stage.driver().TakeCalls();
    }
  }
  state.counters["drops"] = drops;
  Report(state, SteadySeconds() - start, 18, " s");
}

// 80 fruits fill the normal crate, 320 one four times as wide. Manual time leaves out the waking
// and the bare world's steps.
BENCHMARK(FrameAgainstBareBox2D)
    ->Arg(80)
    ->Arg(320)
    ->Iterations(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(AllocationsInARestingFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawCallsForAFullCrate)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(AnHourOfPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kalvora
