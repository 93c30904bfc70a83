/*
 * Asks the player to pass or fail the verification and hands the choice to the callback given to
 * Show. The dialog captures the keyboard while it is enabled, and an answer destroys it.
 */
#include "sandbox/verify_dialog.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/scene.hpp"
#include "engine/templates/binder.hpp"
#include "engine/templates/template.hpp"
#include "engine/ui/button.hpp"

namespace kalvora::sandbox {

void VerifyDialog::Show(Callback<bool> answered) {
  // One dialog at a time: while one is open, a further call is dropped along with its callback.
  if (Scene::FindFirst<VerifyDialog>()) return;
  Node& node = Instantiate("Sandbox/Verify");
  node.KeepAcrossScenes();
  node.Get<VerifyDialog>()->answered_ = std::move(answered);
}

void VerifyDialog::Bind(Binder& binder) {
  for (const bool passed : {true, false}) {
    Ref<Button> button;
    binder.Link(passed ? "btnPass" : "btnFail", button);
    button->onClick.Subscribe(this, [this, passed] { Answer(passed); });
  }
}

void VerifyDialog::OnEnable() { Input::SetKeyboardCaptured(true); }
void VerifyDialog::OnDisable() { Input::SetKeyboardCaptured(false); }

void VerifyDialog::Answer(bool passed) {
  node().Destroy();
  answered_(passed);
}

}  // namespace kalvora::sandbox
