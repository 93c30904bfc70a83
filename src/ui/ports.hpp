// What the interface needs from the folders above it. Defined in app/ports/ui_ports.cpp.
#pragma once

#include <optional>
#include <string>

#include "engine/base/event.hpp"

namespace kalvora {

class Node;

// The decimal places that the server prescribes for cash; nothing before its first user info.
std::optional<int> CashDecimals();

// Raised with the reply's text when a user info has been applied.
Event<const std::string&>& OnUserInfoApplied();

// Tells the player that the server has not answered.
void ToastLostReply();

// Whether the server layer runs on sample replies, and the slots then fill at once.
bool IsServerInTestMode();
bool AreSlotsFast();

// Opens the slot reward that a push notification promised.
void OpenPushedSlotReward();

void OpenExchangeRules();

// Presses the support button of the abnormal-activity popup, if the node lies inside one.
void PressSupportButtonAbove(Node& node);

// Forgets the saved round, so that the next scene load starts on an empty board.
void ClearSavedBoard();

}  // namespace kalvora
