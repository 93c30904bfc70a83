// What the two popups that refuse rewards have in common. Each takes the reward popup's place,
// notes that it was seen, and holds the timed merge box until it is closed.
#pragma once

#include "rewards/verification/afs_mgr.hpp"

namespace kalvora::BlockingPopUp {

void Opened(EuBoxTimeType type);
void Closing(EuBoxTimeType type);

}  // namespace kalvora::BlockingPopUp
