/*
 * Shows either a prize or a failure, as m_success decides, in one popup. ShowPrizeOf opens it for
 * a spin and then attaches that spin; OnCreate picks the parts to show, and OnClose claims the
 * prize through AddGift and asks for fresh user info. The claim needs the attached spin, so a
 * result opened in another way claims nothing.
 */
#include "rewards/slots/luck_time_result.hpp"

#include "core/interface_scene_const.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "rewards/server/server_coin_reward_mgr.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"
#include "rewards/slots/slots_mgr.hpp"
#include "sdk/analytics/finder_and_reyun_event.hpp"
#include "ui/popups/pop_manager.hpp"
#include "ui/texts/locale_mgr.hpp"

namespace kalvora {

void PopManager::ShowLuckTimeResult(bool success, int result, int number, Action _callback,
                                    const std::string& text) {
  // With an empty scene text, a network error shown this way is not reported to analytics.
  ShowLuckTimeResult(success, "", result, number, std::move(_callback), text);
}

void PopManager::ShowLuckTimeResult(bool success, const std::string& sceneText, int result,
                                    int number, Action _callback, const std::string& text) {
  ShowDirectly<PopUpUI::LuckTimeResult>(PopType::LuckTimeResult, success, sceneText, result, number,
                                        std::move(_callback), text);
}

namespace PopUpUI {
namespace {

constexpr Vec2 kCashCardSize{337, 201};

}  // namespace

LuckTimeResult* LuckTimeResult::Show(bool success, std::string scenceText, int result, int number,
                                     Action callback, std::string text) {
  // OnCreate reads these fields, so they must be set before it runs. The lambda moves out of
  // Show's own parameters and can therefore run only once, while Show is still active.
  return Open("SlotsPanel/LuckTimeResult", [&](LuckTimeResult& popup) {
    Log::Info("{}", success ? "LuckTimeResult" : "neterror");
    popup.m_success = success;
    popup.m_scenceText = std::move(scenceText);
    popup.m_result = result;
    popup.m_number = number;
    popup.s_callback = std::move(callback);
    popup.m_destext = std::move(text);
  });
}

void LuckTimeResult::ShowPrizeOf(const SlotsData& spin) {
  const auto prize = spin.Prize();
  if (!prize) return;
  // One that is still open would turn the new prize away for good.
  if (LuckTimeResult* earlier = instance()) earlier->OnClose();

  PopManager::Ins().ShowLuckTimeResult(true, "", static_cast<int>(*prize), spin.amount, {}, "");
  LuckTimeResult& popup = *instance();
  // Attached after opening, since the popup manager's arguments do not carry it. OnCreate
  // therefore cannot count on it.
  popup.spin = spin;
  // ShowCashPrize leaves the number's text alone, so the name is written here.
  if (prize == SlotType::rwd_withdraw) popup.ResultNumber->SetText(spin.name);
}

void LuckTimeResult::OnClose() {
  // A repeated close must not claim the prize a second time.
  if (!IsAlive()) return;
  AddGift(m_result);
  // The user info brings the next slot threshold.
  if (m_success || m_destext.empty()) {
    ServerUserInoMgr::Post(InterfaceSceneConst::interfaceSceneQueryUserInfoSlotStopLuckTimeResult);
  }
  PopUp::OnClose();
  Log::Info("OnClose");
}

void LuckTimeResult::OnOK() {
  Log::Info("onclick");
  // The popup closes, and so claims its prize, before the callback runs. The close button goes
  // straight to OnClose and never runs the callback.
  OnClose();
  s_callback();
}

void LuckTimeResult::Bind(Binder& binder) {
  binder.Require("ResultItems", ResultItems);
  binder.Link("m_title", m_title);
  binder.Link("prize", prize);
  binder.Link("ResultImage", ResultImage);
  binder.Link("ResultNumber", ResultNumber);
  binder.Link("notice", notice);
  binder.Link("ResultLose", ResultLose);
  binder.Link("m_CloseButton", m_CloseButton);
  binder.Link("m_CliamButton", m_CliamButton);
  binder.Link("claimLabel", claimLabel);
}

void LuckTimeResult::OnCreate() {
  PopUpOf::OnCreate();
  m_CloseButton->onClick.Subscribe(this, &LuckTimeResult::OnClose);
  m_CliamButton->onClick.Subscribe(this, &LuckTimeResult::OnOK);
  // The claim button is in neither list, because it serves as the OK button of a failure too.
  for (Node* part : {m_title.get(), prize.get(), &m_CloseButton->node()})
    part->SetActive(m_success);
  for (Node* part : {notice.get(), &ResultLose->node()}) part->SetActive(!m_success);
  if (m_success) return ShowPrize();
  ShowFailure();
}

void LuckTimeResult::ShowPrize() {
  // With four pictures, 0 to 3 are valid. The default of -1 fails the first test and leaves the
  // picture as it was.
  if (m_result >= 0 && m_result < std::ssize(ResultItems)) {
    ResultImage->SetSprite(ResultItems[m_result]);
  }
  if (m_result == SlotsMgr::luckwithdraw) return ShowCashPrize();
  ResultNumber->SetText(fmt::format("x{}", m_number));
}

void LuckTimeResult::ShowCashPrize() {
  // Replaces the picture ShowPrize has just set, if the country has a card; the size changes in
  // either case.
  if (const Sprite* card = SlotsMgr::CountryPicture("paytheod")) ResultImage->SetSprite(card);
  ResultImage->transform().SetSize(kCashCardSize);
  FinderAndReyunEvent::Ins().FinderDesignEvent("APP_SlotsCash");
}

void LuckTimeResult::ShowFailure() {
  claimLabel->SetTerm("Message/OK");
  // A text from the caller is shown as it is and not reported as a network error.
  if (!m_destext.empty()) return ResultLose->SetText(m_destext);
  ResultLose->SetText(LocaleMgr::notifyNetError());
  if (m_scenceText.empty()) return;
  FinderAndReyunEvent::Ins().FinderNetErrorEvent("", m_scenceText, 0, "", 0);
}

// A seven has nothing to claim.
void LuckTimeResult::AddGift(int result) {
  // Failures have no spin attached, so they end here as well.
  if (!spin || result == static_cast<int>(SlotType::rwd_seven)) return;
  ServerCoinRewardMgr::Post(EnumEventIdCoinReward::luck_slots, spin->random, 0, "", 0, 0,
                            InterfaceSceneConst::interfaceSceneCoinRewardLuckSlots);
}

}  // namespace PopUpUI
}  // namespace kalvora
