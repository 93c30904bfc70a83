/*
 * Checks that saved data survives a sudden death of the process. RunKillTrial forks a child that
 * plays on a folder, kills it, and lets Examine open the same folder in the parent. The child
 * raises counters in shared memory around its writes, and these bound what the folder may hold.
 * Examine then sets the counters to what was saved, so the next child goes on from there.
 */
#include "endure/kill_trial.hpp"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "drive/bot.hpp"
#include "drive/driver.hpp"
#include "engine/bridge/bridge.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/storage/temporary_folder.hpp"
#include "engine/time/timer.hpp"
#include "sandbox/ledger.hpp"
#include "sandbox/sandbox_host.hpp"

namespace kalvora {
namespace {

constexpr int kMaxLifeMicroseconds = 120'000;
constexpr float kClaimSeconds = 0.25f;
constexpr char kEvent[] = "boom_durian";

// Each frame writes its number under both; one commit must carry the two.
constexpr const char* kFrameKeys[] = {"a frame", "the frame"};

// How far the child has come. It is in memory that outlives the child.
struct Progress {
  // Raised before the frame is written, so the store may be one behind it.
  std::atomic<int> frameWriting;
  std::atomic<int> claimsBegun;
  std::atomic<int> claimsAnswered;
};

class CountingHost final : public LocalHost {
 public:
  explicit CountingHost(Progress& progress) : progress_(progress) {}

  void Attach(std::shared_ptr<Mailbox> mailbox) override { sandbox_.Attach(std::move(mailbox)); }
  void Detach() override { sandbox_.Detach(); }
  HostResult Answer(const HostCall& call) override {
    // The method is tested first, so args[0] is read only for a coinReward. Rewards for other
    // events pass through uncounted.
    const bool counts = call.method == "coinReward" && call.args[0] == HostArgument(kEvent);
    // Counted before the sandbox acts, and again after it. If the child dies in between, with 5
    // begun and 4 answered, the ledger may rightly hold 4 or 5.
    progress_.claimsBegun += counts;
    HostResult result = sandbox_.Answer(call);
    progress_.claimsAnswered += counts;
    return result;
  }

 private:
  Progress& progress_;
  sandbox::SandboxHost sandbox_;
};

// Must not return or throw into the forked copy of RunKillTrial. With noexcept an escaping
// exception aborts the child, and the parent then sees a death that was not its own SIGKILL.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& dataFolder, std::uint64_t seed,
                                  Progress& progress) noexcept {
  CountingHost host(progress);
  Driver driver({.dataFolder = dataFolder, .ownHost = &host, .seed = seed});
  SkipGuide();
  driver.Launch();

  const auto writeFrame = [&progress] {
    const int frame = ++progress.frameWriting;
    // Both keys get the same number within one callback, so a store in which they differ was saved
    // halfway.
    for (const char* key : kFrameKeys) Prefs::SetInt(key, frame);
  };
  const auto claim = [] { JavaObject("").Call("coinReward", kEvent, "", 0.0, "", 1, 0, ""); };
  Timer::Every(0, {AppOwner(), writeFrame});
  Timer::Every(kClaimSeconds, {AppOwner(), claim});
  for (Bot bot(driver, Bot::Style::random, seed);;) {
    bot.Play(1);
    bot.LeavePopups(1);
  }
}

void Expect(bool holds, const std::string& problem) {
  if (!holds) throw std::runtime_error(problem);
}

// Then takes what was saved as the truth from which the next child goes on.
void Examine(const std::filesystem::path& dataFolder, Progress& progress) {
  SimulatedDevice device;
  // Opens the store as a new launch would. A notice from the App throws, so a complaint about the
  // store fails the trial.
  const App app({.device = &device,
                 .dataFolder = dataFolder,
                 .notify = [](const std::string& line) { Expect(false, line); }});

  const int frame = Prefs::GetInt(kFrameKeys[0]);
  Expect(frame == Prefs::GetInt(kFrameKeys[1]), "the store holds half a frame");
  // If the child had begun frame 41, the store may hold 41 or 40; with 39 a finished frame would
  // be lost.
  Expect(frame == progress.frameWriting || frame == progress.frameWriting - 1,
         fmt::format("the store holds frame {} of {}", frame, progress.frameWriting.load()));
  progress.frameWriting = frame;

  sandbox::Ledger ledger;
  const auto grants = static_cast<int>(
      ledger.database().Number("SELECT COUNT(*) FROM entries WHERE reason = ?", {kEvent}));
  Expect(grants >= progress.claimsAnswered, "the ledger has lost a grant");
  Expect(grants <= progress.claimsBegun, "the ledger has doubled a grant");
  // Each entry stands for one durian, so the balance must equal the number of entries.
  Expect(grants == ledger.Get(sandbox::kDurians), "the ledger holds half a grant");
  progress.claimsBegun = progress.claimsAnswered = grants;
}

}  // namespace

KillTally RunKillTrial(int kills, std::uint64_t seed) {
  // The mapping is shared, so the parent sees what the child counted, even after the child is
  // gone.
  void* memory =
      mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  Expect(memory != MAP_FAILED, "no shared memory");
  const std::shared_ptr<Progress> progress(new (memory) Progress{},
                                           [](void* mapped) { munmap(mapped, sizeof(Progress)); });
  const TemporaryFolder folder;
  RandomSource random(seed);

  for (int round = 0; round < kills; ++round) {
    const pid_t child = fork();
    Expect(child >= 0, "cannot start a process");
    if (child == 0) PlayUntilKilled(folder.path(), seed + round, *progress);

    // This is real time, so a child may be killed before its game has launched. The counters then
    // stay as they were, and the checks still hold.
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, kMaxLifeMicroseconds)));
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is gone before its folder is opened again, and collects its status.
    waitpid(child, &status, 0);
    Expect(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the game died by itself");
    Examine(folder.path(), *progress);
  }
  // Totals over the whole run, since Examine sets the counters to the saved values and not to
  // zero.
  return {progress->frameWriting, progress->claimsAnswered};
}

}  // namespace kalvora
