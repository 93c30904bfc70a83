// The kinds of offer, one for each reward source. Made without a reply, an offer is local: it is
// the game's promise, which the server has yet to honour.
#pragma once

#include "core/fruit_series_type.hpp"
#include "rewards/offers/reward_item.hpp"

namespace kalvora {

template <class Kind>
class RewardKind : public RewardItem {
 protected:
  using RewardItem::RewardItem;

 private:
  std::shared_ptr<const RewardItem> Copy() const final {
    return std::make_shared<Kind>(static_cast<const Kind&>(*this));
  }
};

// The newcomer gift, at the end of the first-play guide.
class RewardItem_Newer final : public RewardKind<RewardItem_Newer> {
 public:
  explicit RewardItem_Newer(std::optional<PremData> data = {}, std::string random = "",
                            bool collect = false);

 private:
  void UpdateAdType() override;
  void UpdateUiData() override;
  int GetMaxCoin() const override;
  std::string GetValue_Coin() const override;
};

// The merge reward, and every double that the server offers outside a combo.
class RewardItem_Compound final : public RewardKind<RewardItem_Compound> {
 public:
  explicit RewardItem_Compound(std::optional<PremData> data = {}, std::string random = "",
                               bool collect = false);
};

// The server's combo reward.
class RewardItem_Combo final : public RewardKind<RewardItem_Combo> {
 public:
  explicit RewardItem_Combo(std::optional<PremData> data = {}, std::string random = "",
                            bool collect = false);

 private:
  void UpdateAdType() override;
  void UpdateUiData() override;
};

// The game's own gift for merges and combos.
class RewardItem_SupplementCombo final : public RewardKind<RewardItem_SupplementCombo> {
 public:
  explicit RewardItem_SupplementCombo(bool isSupplenetment);
  explicit RewardItem_SupplementCombo(PremData data, std::string random = "", bool collect = false);

  bool isSupplenetment = false;  // Earned by merging for long enough, not by a combo.

 private:
  void UpdateUiData() override;
};

// The reward for a fruit made for the first time.
class RewardItem_UnlockFruit final : public RewardKind<RewardItem_UnlockFruit> {
 public:
  explicit RewardItem_UnlockFruit(std::optional<PremData> data = {}, std::string random = "",
                                  bool collect = false);

  FruitSeriesType fruitType = FruitSeriesType::One_1;

 private:
  void UpdateAdType() override;
  void UpdateUiData() override;
};

// The coins that a cash-out gives back.
class RewardItem_WithdrawRebates final : public RewardKind<RewardItem_WithdrawRebates> {
 public:
  explicit RewardItem_WithdrawRebates(std::optional<PremData> data = {}, std::string random = "",
                                      bool collect = false);

 private:
  void UpdateAdType() override;
  void UpdateUiData() override;
  int GetMaxCoin() const override;
};

}  // namespace kalvora
