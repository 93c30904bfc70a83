// The entry of the game's one scene. On the first load it does the start-up work that needs a
// scene: the server object, the data, the loading screen. On every load it hands its lifecycle on
// to the GameManager.
#pragma once

#include "engine/scene/component.hpp"

namespace kalvora {

struct Template;

class GameStart final : public Component {
 private:
  // server: the template of the server object.
  void Bind(Binder& binder) override;
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  const Template* server = nullptr;
};

}  // namespace kalvora
