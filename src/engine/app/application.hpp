// The services of the running App that the game uses.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/event.hpp"

namespace kalvora::Application {

// Ends the App after this frame.
void Quit();
bool IsQuitRequested();

// Raised while the scene is still whole: before the App ends, and when it goes to the background,
// from which it may never come back. What a subscriber writes to the preferences is saved.
Event<>& OnSuspend();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

const std::filesystem::path& DataFolder();

// Tells the player something that matters even while the log is off, such as lost saved state.
void Notify(const std::string& line);

bool IsNetworkReachable();
std::string DeviceModel();
// An ISO 639-1 code such as "pt"; empty if the device's language is not known.
std::string DeviceLanguage();

// Opens an http, https or market address and refuses every other: addresses come from servers.
bool OpenAddress(std::string_view address);

}  // namespace kalvora::Application
