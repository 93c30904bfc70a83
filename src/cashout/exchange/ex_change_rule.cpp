/*
 * Fills a rule popup with localised text when it is created, and closes it from its one button.
 * Bind has to link both parts first, as OnCreate already uses them.
 */
#include "cashout/exchange/ex_change_rule.hpp"

#include "engine/base/log.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "ui/texts/locale_mgr.hpp"

namespace kalvora::PopUpUI {

void ExChangeRule::OnClose() {
  Log::Info("OnClose");
  PopUp::OnClose();
}

void ExChangeRule::Bind(Binder& binder) {
  binder.Link("btnClose", btnClose);
  binder.Link("DesText", DesText);
}

void ExChangeRule::OnCreate() {
  PopUpOf::OnCreate();
  btnClose->onClick.Subscribe(this, &ExChangeRule::OnClose);
  DesText->SetText(LocaleMgr::slotsRuleLiuLian());
}

}  // namespace kalvora::PopUpUI
