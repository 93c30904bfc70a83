// Preloaded into a program, this watches its frames from outside, so that the benchmark measures
// the very program that players get. After KALVORA_PROBE_FRAMES frames it prints
// "<steady clock at the first frame, in seconds> <peak memory in KiB> <width> <height>" and ends
// the process.

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long PeakKibibytes() {
  long peak = 0;
  std::FILE* status = std::fopen("/proc/self/status", "r");
  for (char line[200]; std::fgets(line, sizeof line, status);)
    std::sscanf(line, "VmHWM: %ld", &peak);
  std::fclose(status);
  return peak;
}

double SteadySeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto present =
      reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static int framesLeft = std::atoi(std::getenv("KALVORA_PROBE_FRAMES"));
  present(renderer);
  static const double firstFrame = SteadySeconds();
  if (--framesLeft > 0) return;

  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  std::printf("%f %ld %d %d\n", firstFrame, PeakKibibytes(), width, height);
  std::fflush(stdout);
  _exit(0);
}
