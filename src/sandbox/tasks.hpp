// The server's side of the two tasks. Each waits its time from the main screen's opening, pays
// once, and waits again.
#pragma once

namespace kalvora::sandbox {

class Session;

void ServeTasks(Session& session);

}  // namespace kalvora::sandbox
