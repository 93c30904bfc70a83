#pragma once

#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"

namespace kalvora::W {

// The guard of the routines that take a node: a null one is worth an error line.
inline bool IsMissing(const Node* node) {
  if (!node) Log::Error("传入了空物体");
  return !node;
}

}  // namespace kalvora::W
