// Reports automated tapping. A detector sits on a button and remembers where it was clicked; when
// one position comes up too often among the latest clicks, the host and the analytics hear of it.
// Nothing changes in the game itself. All detectors of one class share a history.
//
// Optional link: btn (else the button on its own node).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class Button;

// For the buttons of menus.
class BtnClickSamePosition : public Component {
 protected:
  virtual std::string_view PrefsKey() const { return "clickPosition"; }
  virtual void OnDetectedCheating() const;

  static void NotifyJava(std::string_view category);
  static void FinderAC(const std::string& reason, const std::string& result);

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  void OnClick();

  // The history, oldest first. One that cannot be read is empty.
  std::vector<Vec2> ClickPosS() const;
  void SetClickPosS(const std::vector<Vec2>& points) const;
  // Each gives the changed history.
  std::vector<Vec2> AddPos(float x, float y) const;
  std::vector<Vec2> RemoveFirstPos() const;
  // The history as the text that is stored.
  std::string Save() const;
  void SetSave(const std::string& text) const;

  Ref<Button> btn;
};

// For the reward popup's buttons.
class BtnClickSamePosition_VideoPop final : public BtnClickSamePosition {
  std::string_view PrefsKey() const override { return "userBtnClickPosition_menu"; }
  void OnDetectedCheating() const override;
};

// For the timed merge box.
class BtnClickSamePosition_CompoundTimerBox final : public BtnClickSamePosition {
  std::string_view PrefsKey() const override { return "userBtnClickPosition_box"; }
  void OnDetectedCheating() const override;
};

}  // namespace kalvora
