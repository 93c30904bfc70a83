// The PIX purse. Amounts below PIX's minimum are added to it one by one, and once it holds the
// minimum it is taken out as one payment. The purse itself is the server's: this shows it as the
// catalogue last heard of it.
#pragma once

#include <optional>
#include <string>

#include "cashout/server/withdrawal_data.hpp"
#include "ui/popups/pop_up.hpp"

namespace kalvora {

class Button;
class GaugeX;
class Text;

// Where the purse was opened from: its button in the catalogue, or the account form.
enum class OpenPixType { Main, Phone, max };

// The channel whose cash-outs go by way of the purse.
inline constexpr char kPixChannel[] = "PIX";

namespace PopUpUI {

class WithdrawalPIX final : public PopUpOf<WithdrawalPIX> {
 public:
  // `json` is the filled-in account form, and `goodsData` what may be added, if anything.
  static WithdrawalPIX* Show(const std::string& json, OpenPixType type,
                             const WithDrawalGoodsData* goodsData);

  void OnClose() override;
  void OnAdd();
  void OnOK();

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  void ShowPurse();
  void Submit(int goodsId, std::string_view category, const std::string& designEvent);

  Ref<GaugeX> gaugeX;
  Ref<Text> m_gaugeText;
  Ref<Text> m_progresstext;
  Ref<Button> m_CloseButton;
  Ref<Button> m_CliamButton;
  Ref<Button> m_AddButton;

  std::optional<WithDrawalGoodsData> m_goodsdata;
  OpenPixType m_type = OpenPixType::Main;
  std::string m_goodsjsondata;
};

}  // namespace PopUpUI
}  // namespace kalvora
