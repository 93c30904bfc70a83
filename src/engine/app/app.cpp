/*
 * Wires one run of the game together and sets the order in which its subsystems act. The
 * constructor puts the Platform into the per-App state, where the other parts look it up. Launch
 * builds the first scene, Frame then moves it on, and the destructor takes it down.
 */
#include "engine/app/app.hpp"

#include "engine/animation/tween.hpp"
#include "engine/app/application.hpp"
#include "engine/app/engine_components.hpp"
#include "engine/base/random.hpp"
#include "engine/bridge/bridge.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene_graph.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/time/time.hpp"
#include "engine/time/timer.hpp"
#include "engine/ui/interface.hpp"

namespace kalvora {

App::App(Platform platform) {
  // Stored before anything else, because Application::Notify, handed to Prefs::Open below, reads
  // the Platform from this state.
  const Platform& kept = AppState<Platform>() = std::move(platform);
  Log::SetSink(kept.log);
  Random() = RandomSource(kept.seed);
  Resources::Mount(Resources::DefaultFolder());
  Prefs::Open(kept.dataFolder, Application::Notify);
  RegisterEngineComponents();
}

App::~App() {
  Suspend();
  SceneGraph::Current().Clear();
  Bridge::Disconnect();
  // Suspend has saved already; this save catches whatever is written while the scene is being
  // destroyed.
  Prefs::Save();
}

void App::Launch(std::string scene, const std::function<void()>& beforeFirstScene) {
  Bridge::Connect(AppState<Platform>().host);
  if (beforeFirstScene) beforeFirstScene();
  SceneGraph& graph = SceneGraph::Current();
  graph.RequestLoad(std::move(scene));
  graph.EndFrame();
  graph.RunStart();  // A quick host's first messages must find the scene listening.
}

void App::Frame(double seconds) {
  SceneGraph& scene = SceneGraph::Current();
  Time::BeginFrame(seconds);
  Input::BeginFrame();
  Bridge::DeliverMessages();
  scene.RunStart();

  while (Time::TakeFixedStep()) {
    scene.RunFixedUpdate();
    Physics::Step(Time::FixedDelta());
    Routines::Resume(RoutinePhase::AfterFixedStep);
  }

  DispatchPointerEvents();

  scene.RunUpdate();
  Routines::Resume(RoutinePhase::AfterUpdate);
  Timer::FireDue();
  // Comes after updates and timers, so a tween made in either has its settings by now, and before
  // LateUpdate, which sees the moved values.
  Tween::AdvanceAll();

  scene.RunLateUpdate();
  Routines::Resume(RoutinePhase::EndOfFrame);

  scene.EndFrame();
  scene.RunStart();  // Again, so that nothing is drawn before it has started.
  LayOutInterface();

  Prefs::Save();
}

void App::Suspend() {
  Application::OnSuspend()();
  Prefs::Save();
}

}  // namespace kalvora
