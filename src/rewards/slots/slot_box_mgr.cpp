/*
 * Puts the chest into the main screen's footer and fills its bar from three values in
 * GameDataManager: the progress, the last threshold and the next. Start runs SetUp, which creates
 * the chest before it subscribes, since the handlers work on its parts. After that, a change of
 * those values or a finished load leads to OnSlotProgressChange, which redraws the bar and opens
 * the spin when it is full.
 */
#include "rewards/slots/slot_box_mgr.hpp"

#include "core/game_data_manager.hpp"
#include "engine/animation/animator.hpp"
#include "engine/app/screen.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "rewards/server/server_mgr.hpp"
#include "rewards/slots/slots_data.hpp"
#include "ui/main_screen/main_ui_manager.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {
namespace {

constexpr float kEntranceHeight = 105;
constexpr int kTestThreshold = 10;

// 1 or more when the stretch is complete.
double Fill(double progress, double from, double to) {
  // From 100 to 200, a progress of 150 gives 50 / 100 = 0.5, and 230 gives 1.3. Equal thresholds
  // give 0 instead of a division by zero.
  const double done = progress - from;
  const double span = to - from;
  return done > 0 && span > 0 ? done / span : 0;
}

}  // namespace

Vec2 SlotBoxMgr::PostPosition() { return {Screen::kWidth / 2, kEntranceHeight}; }

Vec2 SlotBoxMgr::PosBtnEntrance() const {
  // Null until SetUp has created the chest.
  if (btnEntrance) return btnEntrance->transform().anchoredPosition;
  Log::Error("SlotBoxMgr.btnEntrance==null");
  return {};
}

void SlotBoxMgr::OnSlotProgressChange() {
  GameDataManager& hub = GameDataManager::Instance();
  if (!entrance || !hub.OnlineEarningSwitch.value()) return;
  const int progress = hub.slotProgressCumulative.value();
  const int lastThreshold = hub.slotProgressLastMax.value();
  const int threshold = hub.slotProgressMax.value();
  Log::Info("Slot progress {}, from {} to {}", progress, lastThreshold, threshold);

  const double fill = Fill(progress, lastThreshold, threshold);
  const float shownBefore = m_chestSlider->fillAmount();
  m_chestSlider->SetFillAmount(static_cast<float>(fill));
  // With thresholds 100 and 200, a progress of 210 gives 1.1 and goes on to the spin. Raising the
  // last threshold to 200 then makes the nested call see a span of 0, so it gets a fill of 0 and
  // returns here: one full bar opens one popup.
  if (fill < 1) {
    if (m_chestSlider->fillAmount() > shownBefore) chestMotion->Play("gain");
    return;
  }
  // This calls us again, and that call empties the bar.
  hub.slotProgressLastMax.SetValue(threshold);
  PopManager::Ins().ShowSlotReward(PopUpUI::PushSlotType::slots);
  UpdateProgressMax();
}

void SlotBoxMgr::UpdateProgressMax() {
  if (ServerMgr::IsUseTest()) GameDataManager::Instance().slotProgressMax.SetValue(kTestThreshold);
}

void SlotBoxMgr::Bind(Binder& binder) { binder.Require("entranceTemplate", entranceTemplate); }

void SlotBoxMgr::Start() { StartRoutine(SetUp()); }

Routine SlotBoxMgr::SetUp() {
  co_await EndOfFrame{};
  if (!isUse) co_return;
  const Ref<MainUIManager> mainUi = Scene::FindFirst<MainUIManager>();
  CreateEntrance(*mainUi->footerContent);
  AddListener(mainUi->OnLoadFinsh);
  // The events report later changes, so the present state is shown by hand once.
  OnLoadFinsh();
}

void SlotBoxMgr::CreateEntrance(Node& parent) {
  entrance = &Instantiate(*entranceTemplate, &parent);
  entrance->transform().anchoredPosition = {0, kEntranceHeight};
  btnEntrance = entrance->Get<Button>();
  // The template must have nodes named "slider" and "closeBox" below its root, with an Image and
  // an Animator.
  m_chestSlider = entrance->FindBelow("slider")->Get<Image>();
  chestMotion = entrance->FindBelow("closeBox")->Get<Animator>();
}

void SlotBoxMgr::AddListener(Event<>& loadFinished) {
  GameDataManager& hub = GameDataManager::Instance();
  hub.OnlineEarningSwitch.OnValueChanged.Subscribe(this, &SlotBoxMgr::OnChangeEarnState);
  loadFinished.Subscribe(this, &SlotBoxMgr::OnLoadFinsh);
  for (Data* value :
       {&hub.slotProgressCumulative, &hub.slotProgressLastMax, &hub.slotProgressMax}) {
    value->OnValueChanged.Subscribe(this, &SlotBoxMgr::OnSlotProgressChange);
  }
}

// The chest is not ours but the footer's, so it stays, and its bar rests where it was.
void SlotBoxMgr::OnChangeEarnState(bool on) { node().SetActive(on); }

void SlotBoxMgr::OnLoadFinsh() {
  OnChangeEarnState(GameDataManager::Instance().OnlineEarningSwitch.value());
  OnSlotProgressChange();
}

}  // namespace kalvora
