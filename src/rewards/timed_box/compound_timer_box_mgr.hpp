// A chest on the counter that fills with time. Once it is full, the next merge or a press offers a
// video for coins. It ships switched off: then there is no chest, and of its operations only
// RestartTimer does anything.
//
// Attributes: entranceTemplate (the chest).
#pragma once

#include <string>

#include "core/singleton.hpp"
#include "engine/base/math.hpp"
#include "engine/time/timer.hpp"

namespace kalvora {

class BoxRockAnimation;
class Button;
class Image;
struct Template;

class CompoundTimerBoxMgr final : public SceneSingleton<CompoundTimerBoxMgr> {
 public:
  // The chest is made when the scene starts with this on.
  static bool& isUse();
  // When its reward popup last opened or closed, in Unix seconds; at first, when this was first
  // asked for.
  static double& lastVideoPop();

  // A sample coin-reward reply.
  static std::string EditorJson();

  // When its reward popup has closed: the time counts from now, also for the combo gift.
  void RestartTimer();
  void RefreshOnOpenVideoPopUp();
  // Puts the data hub's merge-reward interval back to the operator's.
  void RefreshGamedataMgrTimer();

  void StartTimer_CompoundSlider();
  void StopTimer_CompoundSlider();
  // Stops and empties the chest.
  void StopBoxProgress();

  // The chest's anchored position; zero, with an error line, if there is none.
  Vec2 PosBtnEntrance() const;

 private:
  void Bind(Binder& binder) override;
  void Start() override;
  Routine StartAtEndOfFrame();

  void CreateEntrance();
  void SetInitState();
  bool HasChest() const;

  void OnLoadFinsh();
  void OnChangeEarnState(bool on);
  void OnCompounded();
  void BtnEntrance();
  void UpdateFill();

  const Template* entranceTemplate = nullptr;
  Ref<Button> btnEntrance;
  Ref<BoxRockAnimation> chestLoop;
  Ref<Image> m_chestSlider;
  Timer timerCoCompoundSlider;
};

}  // namespace kalvora
