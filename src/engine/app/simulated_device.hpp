#pragma once

#include <string>
#include <vector>

#include "engine/app/device.hpp"
#include "engine/time/time.hpp"

namespace kalvora {

// A device that answers as its fields say and keeps what it was asked to do. Its wall clock moves
// with the frames.
class SimulatedDevice final : public Device {
 public:
  double unixAtLaunch = 1'800'000'000;
  int utcOffsetSeconds = 0;
  std::string language = "en";
  std::string model = "Simulator";
  bool networkReachable = true;
  bool canRumble = true;
  std::string clipboard;

  bool typing = false;
  int rumbleCount = 0;
  std::vector<std::string> openedAddresses;

  double UnixNow() override { return unixAtLaunch + Time::RealNow(); }
  int UtcOffsetSeconds() override { return utcOffsetSeconds; }
  std::string Language() override { return language; }
  std::string Model() override { return model; }
  bool IsNetworkReachable() override { return networkReachable; }
  bool OpenAddress(const std::string& address) override {
    openedAddresses.push_back(address);
    return true;
  }
  std::string ClipboardText() override { return clipboard; }
  void SetTyping(bool isTyping) override { typing = isTyping; }
  bool CanRumble() override { return canRumble; }
  void Rumble(float, float) override { ++rumbleCount; }
};

}  // namespace kalvora
