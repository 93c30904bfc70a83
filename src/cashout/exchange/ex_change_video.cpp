/*
 * Offers a fragment behind one of two buttons: OK while the count of collected fragments is below
 * an online limit, the video button from then on. Both are tied to OnOK, which closes the popup
 * and reports to its opener.
 */
#include "cashout/exchange/ex_change_video.hpp"

#include "cashout/exchange/exchange_data.hpp"
#include "cashout/exchange/prize_progress.hpp"
#include "cashout/exchange/server_exchange_mgr.hpp"
#include "sdk/ads/ad_mgr.hpp"
#include "sdk/online/static_online_params.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora::PopUpUI {
namespace {

constexpr char kDefaultPrize[] = "iPad Pro";
constexpr char kVideoPlace[] = "ExChangeVideo";

}  // namespace

void ExChangeVideo::SetData() {
  const auto& offer = ServerExchangeMgr::Ins()->dataPopup;
  if (!offer) return;
  prize->SetPicture(offer->goods_cate);
  prize->SetProgress(PrizeWithAmount(offer->goods_cate, offer->amount), offer->after_progress);
}

void ExChangeVideo::OnOK() {
  // The close callback runs in here, so the opener hears of the close first and of the OK second.
  OnClose();
  ExchangePopUp::OnOK();
}

void ExChangeVideo::OnVideo() {
  AdMgr::Ins()->ShowRV(kVideoPlace, kVideoPlace, {this, &ExChangeVideo::OnOK});
}

void ExChangeVideo::Bind(Binder& binder) {
  ExchangePopUp::Bind(binder);
  binder.Link("prize", prize);
  binder.Link("btnVideo", btnVideo);
}

void ExChangeVideo::OnCreate() {
  ExchangePopUp::OnCreate();
  btnVideo->onClick.Subscribe(this, &ExChangeVideo::OnVideo);
  // Comes before SetData, so that an offer's picture replaces it; without an offer it stays.
  prize->SetPicture(kDefaultPrize);

  const int freeFragments =
      VantorUtils::OnlineParametersIntByAppStart(StaticOnlineParams::fromNumStartVideoCollect);
  // With a limit of 3, the counts 0 to 2 are free, and the fourth fragment asks for a video.
  const bool isFree = ExchangeData::Instance().collectFragmentTime.value() < freeFragments;
  btnOK->node().SetActive(isFree);
  btnVideo->node().SetActive(!isFree);
  SetData();
}

}  // namespace kalvora::PopUpUI
