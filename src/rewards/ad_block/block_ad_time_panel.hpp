// Counts down on the main screen while the server blocks ads.
#pragma once

#include "engine/scene/component.hpp"

namespace kalvora {

class Text;

class BlockAdTimePanel final : public Component {
 private:
  void Bind(Binder& binder) override;
  void OnEnable() override;
  void FixedUpdate() override;

  void Refresh();

  Ref<Node> go;
  Ref<Text> textValue;
  float timer = 0;  // Seconds since the last refresh.
};

}  // namespace kalvora
