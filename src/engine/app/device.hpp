// What the engine asks of the machine it runs on. The desktop answers through SDL; the driver and
// the tests use a SimulatedDevice.
#pragma once

#include <string>

namespace kalvora {

class Device {
 public:
  virtual ~Device() = default;

  virtual double UnixNow() = 0;
  virtual int UtcOffsetSeconds() = 0;

  // An ISO 639-1 code such as "pt"; empty if the device's language is not known.
  virtual std::string Language() = 0;
  virtual std::string Model() = 0;
  virtual bool IsNetworkReachable() = 0;
  virtual bool OpenAddress(const std::string& address) = 0;

  virtual std::string ClipboardText() = 0;
  // Whether the player is typing, which brings up the keyboard where it is on the screen.
  virtual void SetTyping(bool typing) = 0;

  virtual bool CanRumble() = 0;
  // `strength` is from 0 to 1.
  virtual void Rumble(float strength, float seconds) = 0;
};

// The running App's device.
Device& CurrentDevice();

}  // namespace kalvora
