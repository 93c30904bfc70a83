#include "cashout/purse/panel_pix.hpp"

#include "cashout/purse/withdrawal_pix.hpp"
#include "core/crypto_prefs.hpp"
#include "engine/animation/tween.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "sdk/online/static_online_params.hpp"
#include "sdk/vantor_utils.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {
namespace {

constexpr char kSlideStateKey[] = "ShowAni";
constexpr int kStateShown = 100;
constexpr int kStateHidden = 0;

constexpr float kShownX = 200;
constexpr float kHiddenX = 0;
constexpr float kSlideSeconds = 1;

bool IsDrawerOut() { return CryptoPrefs::GetInt(kSlideStateKey, kStateShown) > kStateHidden; }

}  // namespace

void PanelPix::UpdateState(const WithdrawalData& data) {
  node().SetActive(data.pix_purse && data.pix_purse->on == 1 &&
                   VantorUtils::On(StaticOnlineParams::PixButtonShow));
  ShowHandle();
}

void PanelPix::ShowWithdrawalPIX() {
  PopManager::Ins().ShowWithdrawalPIX("", OpenPixType::Main, nullptr);
}

void PanelPix::ShowAni() {
  const bool show = !IsDrawerOut();
  show ? SetAni_Show() : SetAni_Hide();
  CryptoPrefs::SetInt(kSlideStateKey, show ? kStateShown : kStateHidden);
  ShowHandle();
}

void PanelPix::Bind(Binder& binder) {
  binder.Link("m_PixButton", m_PixButton);
  binder.Link("m_PixShowButton", m_PixShowButton);
  binder.Link("m_openPix", m_openPix);
  binder.Link("m_closePix", m_closePix);
}

void PanelPix::OnCreate() {
  m_PixButton->onClick.Subscribe(this, &PanelPix::ShowAni);
  m_PixShowButton->onClick.Subscribe(this, &PanelPix::ShowWithdrawalPIX);

  // The drawer is where the player left it.
  const bool out = IsDrawerOut();
  transform().anchoredPosition.x = out ? kShownX : kHiddenX;
  m_PixShowButton->interactable = out;
}

void PanelPix::SetAni_Show() {
  Tween::KillAll(&node());
  const Action unlock{this, [this] { m_PixShowButton->interactable = true; }};
  Tween::AnchoredX(node(), kShownX, kSlideSeconds).OnComplete(unlock);
}

void PanelPix::SetAni_Hide() {
  m_PixShowButton->interactable = false;
  Tween::KillAll(&node());
  Tween::AnchoredX(node(), kHiddenX, kSlideSeconds);
}

void PanelPix::ShowHandle() {
  const bool out = IsDrawerOut();
  m_openPix->SetActive(out);
  m_closePix->SetActive(!out);
}

}  // namespace kalvora
