// Stands in for a phone's human-machine verification: the player chooses to pass or to fail. It
// takes all input while it shows.
#pragma once

#include "engine/base/callback.hpp"
#include "engine/scene/component.hpp"

namespace kalvora::sandbox {

class VerifyDialog : public Component {
 public:
  // `answered` hears whether the player passed. Nothing happens while a dialog is open already.
  static void Show(Callback<bool> answered);

 private:
  void Bind(Binder& binder) override;
  void OnEnable() override;
  void OnDisable() override;
  void Answer(bool passed);

  Callback<bool> answered_;
};

}  // namespace kalvora::sandbox
