// A node that outlives scene loads, for an ad provider that needs one to talk to.
#pragma once

#include "engine/base/app_state.hpp"
#include "engine/scene/node.hpp"

namespace kalvora {

class VantorAdClient final : public Component {
 public:
  // Makes the node on first use.
  static VantorAdClient& Instance() {
    auto& instance = AppState<Ref<VantorAdClient>>();
    if (!instance) {
      instance = &Node::Create("AdObject").Add<VantorAdClient>();
      instance->node().KeepAcrossScenes();
    }
    return *instance;
  }
};

}  // namespace kalvora
