// The server's side of the slots: it draws the prize of a spin, and moves the threshold on when the
// game reports that it has been reached.
#pragma once

namespace kalvora::sandbox {

class Session;

void ServeSlots(Session& session);

// The slot progress at which the next spin is due.
int NextSlotsScore(const Session& session);

}  // namespace kalvora::sandbox
