// The way to the maker's other games. Its button wears a red marker whenever the operator has
// raised the online number "getmoregames" since the player's last click.
#pragma once

#include "core/singleton.hpp"
#include "sdk/views/vantor_button.hpp"

namespace kalvora {

class MoreGameManager final : public Vantor::VantorSingleComponent<MoreGameManager> {
 public:
  // Whether the marker shows. The operator's number is looked at only the first time.
  bool BoolRedPodShow();
  void InitRedpot();

  void OnClick(Node& red);
  void RedClick();

 private:
  bool initFlg = false;
  bool showFlg = false;
};

// Switched off: it hides itself whenever it is enabled.
class MoreGameButton final : public Vantor::VantorButton {
 private:
  void Bind(Binder& binder) override;
  void OnEnable() override;
  void OnClick() override;

  Ref<Node> red;
};

}  // namespace kalvora
