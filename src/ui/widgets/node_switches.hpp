// Components with which a template decides the fate of a node.
#pragma once

#include "engine/scene/node.hpp"

namespace kalvora {

class DontDestroyScript final : public Component {
 private:
  void Start() override { node().KeepAcrossScenes(); }
};

// For what the game on Android must not show: the node hides whenever it is enabled.
class AndroidHide final : public Component {
 private:
  void OnEnable() override { node().SetActive(false); }
};

}  // namespace kalvora
