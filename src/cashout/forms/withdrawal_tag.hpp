// What a goods item asks of the player, each requirement ticked or crossed, with the server's
// remarks and what is left of the offer's time. Once all are met it leads on to the account form.
#pragma once

#include <string>

#include "cashout/server/withdrawal_data.hpp"
#include "ui/popups/pop_up.hpp"

namespace kalvora {

class Button;
class Image;
class Sprite;
class Text;

namespace PopUpUI {

class WithdrawalTag final : public PopUpOf<WithdrawalTag> {
 public:
  // `countt` is the seconds left on the goods' countdown, and `factoryIndex` the chosen channel.
  static WithdrawalTag* Show(const WithDrawalGoodsData& goodsdata, int countt, int factoryIndex);

  void OnClose() override;
  void OnOK();

 private:
  struct Row {
    Ref<Node> node;
    Ref<Text> value;
    Ref<Image> mark;
  };

  void Bind(Binder& binder) override;
  void OnCreate() override;

  void SetData();
  // Whether the requirement is met.
  bool ShowRequirement(const Row& row, int owned, int required) const;
  std::string TextDes() const;
  Routine SetCountText();

  Ref<Text> DesText;
  Ref<Text> DesText2;
  Ref<Node> remarks;  // The box around DesText2.
  Row coinRow_;
  Row dayRow_;
  Row levelRow_;
  Row durianRow_;
  const Sprite* okImage = nullptr;
  const Sprite* noImage = nullptr;
  Ref<Node> m_countsprite;
  Ref<Text> m_counttext;
  Ref<Button> m_CloseButton;
  Ref<Button> m_CliamButton;

  WithDrawalGoodsData m_goodsdata;
  int counttime = -1;
  int factoryIndex = 0;
};

}  // namespace PopUpUI
}  // namespace kalvora
