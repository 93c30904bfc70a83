// Timed routines: coroutines that read as their steps and that the frame loop resumes.
//
//   Routine Lamp::Blink(int times) {
//     for (int i = 0; i < times; ++i) {
//       Toggle();
//       co_await Seconds{0.5f};
//     }
//   }
//
// A component starts one with StartRoutine. A routine takes its arguments by value, and no
// capturing lambda is one: references and captures would be gone after the first wait.
#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>

namespace kalvora {

// What a routine can wait for. Only EndOfFrame and FixedStep can end in the frame they began in.
struct NextFrame {};
struct EndOfFrame {};
struct FixedStep {};
struct Seconds {
  float count;
};
struct RealSeconds {
  float count;
};

// No wait at all, but the end of a routine that has been stopped while it ran.
struct IfStillRunning {};

// The places in a frame at which routines go on.
enum class RoutinePhase { AfterFixedStep, AfterUpdate, EndOfFrame };

class Routine {
 public:
  class promise_type {
   public:
    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(FixedStep);
    std::suspend_always await_transform(Seconds wait);
    std::suspend_always await_transform(RealSeconds wait);

    auto await_transform(IfStillRunning) {
      struct Gate : std::suspend_always {
        bool open;
        bool await_ready() const { return open; }
      };
      return Gate{{}, !stopped_};
    }

    bool IsDue(RoutinePhase phase) const;

   private:
    friend class RoutineHandle;

    struct Wait {
      RoutinePhase phase = RoutinePhase::AfterUpdate;
      std::int64_t frame = 0;
      double time = 0;
      double realTime = 0;
    };

    Wait wait_;
    bool stopped_ = false;
  };

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  ~Routine() { Reset(); }

 private:
  friend class RoutineHandle;
  friend class Routines;

  using Coroutine = std::coroutine_handle<promise_type>;

  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}
  void Reset() {
    if (coroutine_) std::exchange(coroutine_, {}).destroy();
  }

  Coroutine coroutine_;
};

// A started routine. An empty handle, or one whose routine has ended, may still be stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Routine routine);

  // Whether the handle was ever given a routine, running or not.
  explicit operator bool() const { return run_ != nullptr; }
  bool IsRunning() const;
  // A routine that stops itself goes on until its next wait.
  void Stop() const;

 private:
  friend class Routines;

  struct Run {
    Routine routine;
    bool executing = false;
    bool stopped = false;
  };

  std::shared_ptr<Run> run_;
};

// The scheduler, for Component and the frame loop.
class Routines {
 public:
  static void Begin(const RoutineHandle& handle);
  static void Resume(RoutinePhase phase);

 private:
  static void Step(RoutineHandle::Run& run);
};

}  // namespace kalvora
