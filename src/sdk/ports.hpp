// What sdk/ needs from the folders above it. Defined in app/ports/sdk_ports.cpp.
#pragma once

#include <string>

#include "engine/base/callback.hpp"

namespace kalvora {

// Whether human verification has slowed the timed merge rewards to their longest interval.
bool AreMergeRewardsThrottled();

// What the rewarded video on screen is worth, for the coin request that follows it.
void KeepVideoValue(double value);
void KeepVideoCurrency(const std::string& currency);

// The player's sound setting.
bool IsSoundSwitchedOn();

void HideAdWaitingView();
void OpenExitPopup();

// The developer panel's substitutes for ads.
void OpenVideoLoadingSubstitute();
void OpenVideoSubstitute(Action give, Action close, Action error);
void OpenInterstitialSubstitute(const std::string& text, float seconds);
void OpenNativeAdSubstitute();
void CloseNativeAdSubstitute();

}  // namespace kalvora
