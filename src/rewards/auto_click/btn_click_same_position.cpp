/*
 * Compares each click with the latest ones at the same kind of button. OnClick adds the position
 * to the history, counts the entries equal to it, drops the oldest once the window is full, and
 * reports when the count reaches its limit. The history is held as text in CryptoPrefs, under the
 * key that PrefsKey gives, and is read anew for each change. The subclasses have their own keys
 * and reports.
 */
#include "rewards/auto_click/btn_click_same_position.hpp"

#include <algorithm>

#include "core/crypto_prefs.hpp"
#include "core/util/u_vector.hpp"
#include "engine/base/log.hpp"
#include "engine/input/input.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "rewards/server/server_mgr.hpp"
#include "sdk/analytics/finder_and_reyun_event.hpp"
#include "sdk/online/vantor_online_param.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora {
namespace {

// Of so many clicks, so many at one position are taken for a machine's.
constexpr VantorOnlineParam autoClick_detectTime{"au_dt", "20"};
constexpr VantorOnlineParam autoClick_notAllowedTime{"au_nat", "5"};

int maxDetectTimes() { return VantorUtils::OnlineParametersIntByAppStart(autoClick_detectTime); }

int maxAllowSameTimes() {
  return VantorUtils::OnlineParametersIntByAppStart(autoClick_notAllowedTime);
}

// The history's text has neither fractions nor signs.
Vec2 Storable(Vec2 point) {
  // Negative parts become 0 and fractions are cut off: (103.7, -2) is kept as (103, 0).
  return {std::trunc(std::max(point.x, 0.0f)), std::trunc(std::max(point.y, 0.0f))};
}

}  // namespace

void BtnClickSamePosition::Bind(Binder& binder) {
  binder.LinkOptional("btn", btn);
  if (!btn) btn = node().Get<Button>();
  // OnCreate uses btn without a check, so a missing button has to be reported here.
  if (!btn) binder.Fail("needs a Button on its node, or the link btn");
}

void BtnClickSamePosition::OnCreate() {
  btn->onClick.Subscribe(this, &BtnClickSamePosition::OnClick);
}

void BtnClickSamePosition::OnClick() {
  const Vec2 position = Input::PointerPosition();
  const std::vector<Vec2> history = AddPos(position.x, position.y);
  const auto same = std::ranges::count(history, position);
  Log::Error("autoClick 当前点击位置：({}, {})       相同的次数  {}", position.x, position.y, same);

  // The new click is already in the history. With a window of 20, the twentieth click is followed
  // by the removal of the oldest, which leaves 19 and room for the next.
  if (std::ssize(history) >= maxDetectTimes()) RemoveFirstPos();
  // Counted before the removal above, so the oldest click of the window still has its say.
  if (same >= maxAllowSameTimes()) {
    OnDetectedCheating();
    // Emptied after the report, so that the next one needs a full number of equal clicks again and
    // does not follow at the very next click. It must come after RemoveFirstPos, which writes the
    // history back.
    SetSave("");
  }
}

// Reads the stored history and writes it back whole, as another detector with the same key may
// have changed it since this one's last click.
std::vector<Vec2> BtnClickSamePosition::AddPos(float x, float y) const {
  std::vector<Vec2> history = ClickPosS();
  history.push_back(Storable({x, y}));
  SetClickPosS(history);
  return history;
}

std::vector<Vec2> BtnClickSamePosition::RemoveFirstPos() const {
  std::vector<Vec2> history = ClickPosS();
  if (!history.empty()) history.erase(history.begin());
  SetClickPosS(history);
  return history;
}

std::string BtnClickSamePosition::Save() const { return CryptoPrefs::GetString(PrefsKey()); }

void BtnClickSamePosition::SetSave(const std::string& text) const {
  CryptoPrefs::SetString(PrefsKey(), text);
}

std::vector<Vec2> BtnClickSamePosition::ClickPosS() const {
  return U_Vector::String_to_VectorS(Save());
}

void BtnClickSamePosition::SetClickPosS(const std::vector<Vec2>& points) const {
  SetSave(U_Vector::VectorS_to_String(points));
}

void BtnClickSamePosition::OnDetectedCheating() const {
  NotifyJava("autoClick_Menu_ac");
  FinderAC("autoClick", "menu");
}

void BtnClickSamePosition::NotifyJava(std::string_view category) {
  Log::Error("autoClick 自动点击--上报AC  {}", category);
  ServerMgr::JavaObj().Call("clickCR", category);
}

void BtnClickSamePosition::FinderAC(const std::string& reason, const std::string& result) {
  Log::Info("FinderAC interfaceName：{}result: {}", reason, result);
  VolcanoReYunJson event{"AC", {}};
  // An empty reason or result is left out of the event, not sent as a blank.
  if (!reason.empty()) event.values.Set("reason", reason);
  if (!result.empty()) event.values.Set("result", result);
  FinderAndReyunEvent::Ins().Volcano(event);
}

// Every subclass adds a report of its own to the menu's, and this one's is the same again.
void BtnClickSamePosition_VideoPop::OnDetectedCheating() const {
  BtnClickSamePosition::OnDetectedCheating();
  BtnClickSamePosition::OnDetectedCheating();
}

void BtnClickSamePosition_CompoundTimerBox::OnDetectedCheating() const {
  // One detection thus sends the host two messages and the analytics two events, the menu's first.
  BtnClickSamePosition::OnDetectedCheating();
  NotifyJava("autoClick_Box_ac");
  FinderAC("autoClick", "box");
}

}  // namespace kalvora
