// Offers the fragment that a merged fruit has carried. The first ones are free, and the later ones
// cost a video.
#pragma once

#include "cashout/exchange/exchange_pop_up.hpp"

namespace kalvora {

class PrizeProgress;

namespace PopUpUI {

class ExChangeVideo final : public ExchangePopUp<ExChangeVideo> {
 public:
  static constexpr char kView[] = "Exchange/ExChangeVideo";

  // Shows the server's offer, if there is one.
  void SetData();
  void OnOK() override;
  void OnVideo();

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  Ref<PrizeProgress> prize;
  Ref<Button> btnVideo;
};

}  // namespace PopUpUI
}  // namespace kalvora
