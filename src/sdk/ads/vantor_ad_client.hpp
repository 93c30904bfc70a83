// A node that outlives scene loads, for an ad provider that needs one to talk to.
#pragma once

#include "engine/base/app_state.hpp"
#include "engine/scene/node.hpp"

namespace kalvora {

class VantorAdClient final : public Component {
 public:
  // Makes the node on first use.
  static VantorAdClient& Instance() {
    auto& s_instance = AppState<Ref<VantorAdClient>>();
    if (!s_instance) {
      s_instance = &Node::Create("AdObject").Add<VantorAdClient>();
      s_instance->node().KeepAcrossScenes();
    }
    return *s_instance;
  }
};

}  // namespace kalvora
