/*
 * Decides when the slot ad button is shown, ready or counting down. Slot progress and the end of
 * loading both lead to OnValueChanged, which shows the button once the progress has passed an
 * online threshold. OnSlotAdWatched saves the time and starts the wait, and CountDown measures
 * against that saved time until the button is ready again. The time is kept in the preferences, so
 * a wait carries on after a restart.
 */
#include "rewards/slots/slot_ad_button_contrl.hpp"

#include "core/game_data_manager.hpp"
#include "core/util/date_time.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/templates/binder.hpp"
#include "engine/time/timer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "sdk/analytics/finder_and_reyun_event.hpp"
#include "sdk/online/static_online_params.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora {
namespace {

// Flags that are 1 until the first slot ad, and until the button first appears.
constexpr char boolFirstAdStr[] = "boolFirstAd";
constexpr char boolfirstOpenStr[] = "boolfirstOpen";
constexpr char lastAdTimeStr[] = "LastAdTime";

// The label's place beside the icon, and alone.
constexpr Vec2 textVideoShow{20, 6};
constexpr Vec2 textVideoDontShow{0, 6};

constexpr float kLaterTipsSeconds = 60;

// A missing key reads as 1, so a new player counts as not having watched one.
bool firstAd() { return Prefs::GetInt(boolFirstAdStr, 1) == 1; }
void SetFirstAd(bool first) { Prefs::SetInt(boolFirstAdStr, first); }
bool firstOpen() { return Prefs::GetInt(boolfirstOpenStr, 1) == 1; }
void SetFirstOpen(bool first) { Prefs::SetInt(boolfirstOpenStr, first); }

DateTime SaveAdTime() {
  const DateTime now = LocalNow();
  Prefs::SetString(lastAdTimeStr, DateText(now));
  return now;
}

// Negative once the wait is over.
std::int64_t SecondsToNextAd() {
  const auto saved = ParseDateText(Prefs::GetString(lastAdTimeStr));
  // Without a readable time the wait starts now, and the time is saved so that later calls measure
  // from the same moment.
  const DateTime lastAdTime = saved ? *saved : SaveAdTime();
  // With an interval of 300 seconds, an ad 100 seconds ago gives 200 and one 400 seconds ago gives
  // -100.
  return VantorUtils::OnlineParametersIntByAppStart(StaticOnlineParams::SlotAdInterTime) -
         (LocalNow() - lastAdTime).count();
}

}  // namespace

void SlotAdButtonContrl::ButtonCouldClick() {
  SetReady(true);
  countDownTime->SetTerm("Slots/Title");
}

void SlotAdButtonContrl::StartCountDown() {
  SetReady(false);
  // Two countdowns at once would both write the label.
  countDown.Stop();
  // On the data hub, so that it runs on while the button is hidden.
  countDown = GameDataManager::Instance().StartRoutine(CountDown(this));
}

void SlotAdButtonContrl::OnSlotAdWatched() {
  SetFirstAd(false);
  // Must come before StartCountDown, which measures the wait from the saved time.
  SaveAdTime();
  StartCountDown();
}

void SlotAdButtonContrl::ShowTipsLater() {
  Timer::After(kLaterTipsSeconds, {this, [this] {
                                     // A new countdown may have begun within the minute, and the
                                     // hints belong to a ready button only.
                                     if (button->interactable) SetHintsShown(true);
                                   }});
}

void SlotAdButtonContrl::Bind(Binder& binder) {
  binder.Link("button", button);
  binder.Link("videoImage", videoImage);
  binder.Link("countDownTime", countDownTime);
  binder.Link("qipaoTishi", qipaoTishi);
  binder.Link("tutorial", tutorial);
}

void SlotAdButtonContrl::Start() {
  GameDataManager& hub = GameDataManager::Instance();
  hub.slotProgressCumulative.OnValueChanged.Subscribe(this, &SlotAdButtonContrl::OnValueChanged);
  button->onClick.Subscribe(this, &SlotAdButtonContrl::SlotAdButtonOnClick);
  hub.loadFinish.OnValueChanged.Subscribe(this, &SlotAdButtonContrl::LoadFinshOnChanged);
  // Loading may have finished before the subscription, and then no change would be raised.
  LoadFinshOnChanged(hub.loadFinish.value());
}

void SlotAdButtonContrl::LoadFinshOnChanged(int value) {
  if (value == 1) OnValueChanged();
}

void SlotAdButtonContrl::OnValueChanged() {
  // The progress must exceed the threshold: with 3, a progress of 3 still hides the hints and 4
  // goes on.
  if (GameDataManager::Instance().slotProgressCumulative.value() <=
      VantorUtils::OnlineParametersIntByAppStart(StaticOnlineParams::SlotAdStartFrom)) {
    return SetHintsShown(false);
  }
  // Later changes of the progress stop here, so they do not restart a countdown or bring back
  // hints.
  if (!std::exchange(firstShow, false)) return;
  if (firstOpen()) {
    FinderAndReyunEvent::Ins().FinderDesignEvent("APP_SlotsOpenButton");
    SetFirstOpen(false);
  }
  Log::Info("加载完毕了！更新 SlotAdButton 按钮状态！");
  // The first ad needs no wait. At exactly 0 the countdown starts, finds nothing left and makes
  // the button ready at once.
  if (!firstAd() && SecondsToNextAd() >= 0) return StartCountDown();
  ButtonCouldClick();
}

void SlotAdButtonContrl::SlotAdButtonOnClick() { SetHintsShown(false); }

void SlotAdButtonContrl::SetReady(bool ready) {
  button->node().SetActive(true);
  button->interactable = ready;
  videoImage->SetActive(ready);
  countDownTime->transform().anchoredPosition = ready ? textVideoShow : textVideoDontShow;
  SetHintsShown(ready);
}

void SlotAdButtonContrl::SetHintsShown(bool shown) {
  qipaoTishi->SetActive(shown);
  tutorial->SetActive(shown);
}

Routine SlotAdButtonContrl::CountDown(Ref<SlotAdButtonContrl> self) {
  // The time left is worked out anew each round, so late wake-ups do not add up. 125 seconds read
  // 02:05, and 3700 read 61:40.
  for (std::int64_t left = SecondsToNextAd(); left > 0; left = SecondsToNextAd()) {
    self->countDownTime->SetText(fmt::format("{:02}:{:02}", left / 60, left % 60));
    co_await Seconds{1};
    // The routine runs on the data hub and can outlive the button.
    if (!self) co_return;
  }
  Log::Info("倒计时时间到了，按钮可以点击");
  self->ButtonCouldClick();
}

}  // namespace kalvora
