/*
 * Plays music and sound effects through SDL_mixer on a single worker thread. The public methods
 * only queue commands; the first one starts the thread, which opens the device and then runs them
 * in order. The mixer lives on that thread's stack and is used nowhere else, so the mutex needs to
 * guard just the queue and the starting of the thread.
 */
#include "engine/sdl/sdl_audio_device.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>

namespace kalvora {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;
constexpr int kOneShotChannels = 12;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

// On a machine without a sound card, ALSA writes a screenful of complaints to the terminal.
class QuietAlsa {
 public:
  QuietAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* setHandler =
        library_ ? SDL_LoadFunction(library_.get(), "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(Handler)>(setHandler)(&Ignore);
  }

 private:
  static void Ignore(const char*, int, const char*, int, const char*, ...) {}

  std::unique_ptr<void, decltype(&SDL_UnloadObject)> library_{SDL_LoadObject("libasound.so.2"),
                                                              &SDL_UnloadObject};
};

}  // namespace

class SdlAudioDevice::Mixer {
 public:
  Mixer() {
    started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The clips' own format, so that nothing is resampled across the seam of a loop.
    open_ = started_ && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples,
                                            nullptr, 0) == 0;
    if (open_) Mix_AllocateChannels(kOneShotChannels);
  }

  ~Mixer() {
    // Music and chunks must be freed while the mixer is still open. Left to the members' own
    // destructors, that would happen after this body has closed it.
    loop_.reset();
    chunks_.clear();
    if (open_) Mix_CloseAudio();
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool IsOpen() const { return open_; }

  // Streamed from its file.
  void PlayLoop(const std::string& file) {
    // Freeing the old music also halts it, so if the new file fails to load, nothing plays.
    loop_.reset(Mix_LoadMUS(file.c_str()));
    if (loop_) Mix_PlayMusic(loop_.get(), kForever);
  }

  void StopLoop() { loop_.reset(); }

  void PlayOnce(const std::string& file) {
    // A clip that fails to load stays in the map as null, so it is not tried again.
    const auto [known, isNew] = chunks_.try_emplace(file);
    if (isNew) known->second.reset(Mix_LoadWAV(file.c_str()));
    // With all 12 channels busy, SDL_mixer finds no free one and the sound is dropped.
    if (known->second) Mix_PlayChannel(kAnyChannel, known->second.get(), 0);
  }

  void SetPaused(bool paused) {
    // The music runs on at zero volume, whereas effects are cut off and do not resume.
    Mix_VolumeMusic(paused ? 0 : MIX_MAX_VOLUME);
    if (paused) Mix_HaltChannel(kAnyChannel);
  }

 private:
  struct Free {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  };

  QuietAlsa quietAlsa_;
  bool started_ = false;
  bool open_ = false;
  std::unique_ptr<Mix_Music, Free> loop_;
  std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> chunks_;
};

void SdlAudioDevice::PlayLoop(const AudioClip& clip) {
  Send([file = clip.file](Mixer& mixer) { mixer.PlayLoop(file); });
}

void SdlAudioDevice::StopLoop() { Send(&Mixer::StopLoop); }

void SdlAudioDevice::PlayOnce(const AudioClip& clip) {
  Send([file = clip.file](Mixer& mixer) { mixer.PlayOnce(file); });
}

void SdlAudioDevice::SetPaused(bool paused) {
  Send([paused](Mixer& mixer) { mixer.SetPaused(paused); });
}

void SdlAudioDevice::Send(Command command) {
  const std::scoped_lock lock(mutex_);
  commands_.push_back(std::move(command));
  if (!thread_.joinable()) {
    thread_ = std::jthread([this](const std::stop_token& stop) {
      Serve(stop);
      SDL_TLSCleanup();  // SDL does this by itself only for threads of its own making.
    });
  }
  arrived_.notify_one();
}

void SdlAudioDevice::Serve(const std::stop_token& stop) {
  Mixer mixer;
  std::unique_lock lock(mutex_);
  // Once a stop is requested, the wait returns whether commands remain, so those already queued
  // still run before the mixer closes.
  while (arrived_.wait(lock, stop, [this] { return !commands_.empty(); })) {
    const Command command = std::move(commands_.front());
    commands_.pop_front();
    // Opening or loading a file may be slow, and Send must not wait for it.
    lock.unlock();
    if (mixer.IsOpen()) command(mixer);
    lock.lock();
  }
}

}  // namespace kalvora
