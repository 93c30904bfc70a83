// An offer of coins, as a reward source hands it to the reward popup: where it comes from, what the
// player may do, what it is worth and how it is worded. A source makes one of the kinds in
// reward_kinds.hpp and opens it:
//
//   RewardItem_Compound().ShowVideoPop();
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/enum_names.hpp"
#include "rewards/server/prem_data.hpp"

namespace kalvora {

struct UseInfo;

enum class EuRewardMoudleType {
  Newer,
  TimeCompound,
  UnlockFruit,
  WithdrawRebates,
  Combo,
  TimeCombo,
  Clearance,
  SupplementCombo,
};

constexpr auto EnumNames(EuRewardMoudleType) {
  return std::array{"Newer", "TimeCompound", "UnlockFruit", "WithdrawRebates",
                    "Combo", "TimeCombo",    "Clearance",   "SupplementCombo"};
}

enum class EuAdType {
  collect,   // The coins are there for the taking.
  adTake,    // They take a video.
  adDouble,  // They are granted, and a video doubles them.
};

constexpr auto EnumNames(EuAdType) { return std::array{"collect", "adTake", "adDouble"}; }

// The reward popup's words and pictures.
struct VideoPopUpShowData {
  std::string strTitle;
  std::string strOk;
  std::string strNoThanks;
  bool isShowImgMax = false;
  bool isShowImgX2 = false;
  bool isOpenLetter = false;
};

class RewardItem {
 public:
  virtual ~RewardItem() = default;

  // Opens a copy of the offer in the reward popup, unless rewards are barred just now.
  void ShowVideoPop() const;

  int MaxCoin() const { return GetMaxCoin(); }
  bool isFromServer() const { return serverJson.has_value(); }
  // The last user info; null before the first.
  static const UseInfo* userInfo();

  // Words the three value texts anew.
  void UpdateValue();

  std::optional<PremData> serverJson;  // The reply that made the offer; none for a local one.
  VideoPopUpShowData uiData;
  EuRewardMoudleType moduleType;
  EuAdType adType = EuAdType::adTake;
  std::string random;  // The token for the request after the video.
  bool collect;
  std::string valueCoin;
  std::string valueMoney;
  std::string valueCoin2Money;

 protected:
  RewardItem(EuRewardMoudleType moduleType, std::optional<PremData> data, std::string random,
             bool collect);

  // The last step of every kind's constructor.
  void Compose();

  // What most kinds go by. A local offer takes a video and promises the standard cap; a reply's
  // offer is worth its amount, and is doubled or collected as the reply says.
  virtual void UpdateAdType();
  virtual void UpdateUiData();
  virtual int GetMaxCoin() const;
  virtual std::string GetValue_Coin() const;

 private:
  virtual std::shared_ptr<const RewardItem> Copy() const = 0;

  std::string GetValue_Money() const;
  std::string GetValue_Coini2Money() const;
};

}  // namespace kalvora
