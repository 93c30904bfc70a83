// What a goods item asks of the player, each requirement ticked or crossed, with the server's
// remarks and what is left of the offer's time. Once all are met it leads on to the account form.
#pragma once

#include <array>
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
  void Bind(Binder& binder) override;
  void OnCreate() override;

  void SetData();
  void SetTagImage();
  void SetImage();
  // Whether the requirement is met.
  bool ShowRequirement(Text& value, Image& mark, int owned, int required) const;
  std::string TextDes() const;
  Routine SetCountText();

  Ref<Text> DesText;
  Ref<Text> DesText2;
  Ref<Node> remarks;                     // The box around DesText2.
  std::array<Ref<Node>, 4> m_Tagtoggle;  // The rows: coins, days, level, durians.
  Ref<Text> value_coin;
  Ref<Image> img_coin;
  Ref<Text> value_day;
  Ref<Image> img_day;
  Ref<Text> value_level;
  Ref<Image> img_level;
  Ref<Text> value_maxFruit;
  Ref<Image> img_maxFruit;
  const Sprite* okImage = nullptr;
  const Sprite* noImage = nullptr;
  Ref<Node> m_countsprite;
  Ref<Text> m_counttext;
  Ref<Button> m_CloseButton;
  Ref<Button> m_CliamButton;

  WithDrawalGoodsData m_goodsdata;
  int counttime = -1;
  int factoryIndex = 0;
  std::string des2text;  // The goods' remarks, joined.

  // Which requirements are met.
  bool coinALL = false;
  bool DayALL = false;
  bool LevelALL = false;
  bool LiuLianALL = false;  // The durians.
};

}  // namespace PopUpUI
}  // namespace kalvora
