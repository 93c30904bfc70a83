// Knows whether ads are blocked, which the reward features ask before they offer a video. The
// server blocks them until a time stamp in the user info, and the host by a message of its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/singleton.hpp"

namespace kalvora {

class BlockAdMgr final : public SceneSingleton<BlockAdMgr> {
 public:
  static bool BlockedAd();

  // The server's block has not run out.
  static bool& blockedAd_UserInfo();
  // The host has blocked ads.
  static bool& blockedAd_FromJava();
  // The daily limit was reached: the block that follows is reported to the analytics.
  static bool& isWait1030FinderLog();

  // Seconds until the server's block ends; 0 or less without one.
  static std::int64_t GetInterval();

  // Tells the host: "1" allows ads and "0" blocks them.
  static void NotifyJava_SwitchAd(std::string_view enabled);

 private:
  void OnCreated() override;
  void FixedUpdate() override;
  void Update() override;

  void OnUserInfoRefresh();
  void JavaReback_SwithcAd(const std::string& obj);
  void OnAdLoadFailed();

  static void BeginServerBlock(std::int64_t interval);
  static void EndServerBlock();

  float timer = 0;  // Seconds since the last look at the clock.
};

}  // namespace kalvora
