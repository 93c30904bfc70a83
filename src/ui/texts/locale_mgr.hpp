// The terms that code sets, by name. Each call looks its term up anew in the current language.
// Where a term has a placeholder, the comment says what FillIn should put there.
#pragma once

#include <string>
#include <string_view>

namespace kalvora::LocaleMgr {

// Empty, with an error line, if there is no such term.
std::string GetTranslation(std::string_view key);

inline std::string adBreak() { return GetTranslation("AD/BREAK"); }
inline std::string adNoReady() { return GetTranslation("AD/NOREADY"); }
inline std::string adNoNet() { return GetTranslation("AD/NONET"); }
inline std::string commonCoin() { return GetTranslation("Coin"); }
// {0} is the number of days.
inline std::string commonDays() { return GetTranslation("Days"); }
inline std::string notifyNetError() { return GetTranslation("NetError"); }
inline std::string giftWindowCollect() { return GetTranslation("Collect"); }
inline std::string giftWindowCongratulations() { return GetTranslation("Congratulations"); }
inline std::string giftWindowCongratulations_combo() { return GetTranslation("combo/tipsMax"); }
inline std::string giftWindowCollect_combo() { return GetTranslation("combo/claim"); }
inline std::string giftWindowTake() { return GetTranslation("Take"); }
inline std::string giftWindowDouble() { return GetTranslation("Double"); }
inline std::string giftWindowMaxCoins() { return GetTranslation("prem/PopUpMaxCoins"); }
inline std::string giftWindowOnlyAdsNo() { return GetTranslation("onlyAds/No"); }
inline std::string giftWindowLoadingAd() { return GetTranslation("Native/LoadingText"); }
inline std::string giftWindowExtraBonus() { return GetTranslation("Extra bonus"); }
inline std::string ggHighest() { return GetTranslation("GameOver/Highest"); }
inline std::string ggDurian() { return GetTranslation("GameOver/Durian"); }
// {0} is the goods' name.
inline std::string withdrawalOptimization_1() {
  return GetTranslation("withdrawal/optimization_1");
}
inline std::string withdrawalOptimization_4() {
  return GetTranslation("withdrawal/optimization_4");
}
inline std::string withdrawalOptimization_5() {
  return GetTranslation("withdrawal/optimization_5");
}
// {0} is the missing durians.
inline std::string withdrawalUnDurain() { return GetTranslation("Withdrawal/UnDurian"); }
// {0} is the missing videos.
inline std::string withdrawalUnADs() { return GetTranslation("Withdrawal/UnADs"); }
// {0} is the missing coins.
inline std::string withdrawalUnCoin() { return GetTranslation("Withdrawal/UnCoin"); }
// {0} is the goods' name.
inline std::string withdrawalTag1() { return GetTranslation("Withdrawal/Tag1"); }
// {0} is the goods' name.
inline std::string withdrawalPixDeposit() { return GetTranslation("Pixdeposit"); }
inline std::string withdrawalAvailableomorrow() { return GetTranslation("Available tomorrow"); }
inline std::string withdrawalProgressCardPopUpSliderdes() {
  return GetTranslation("prem/PopUpSliderdes");
}
// {0} is the cash amount with its symbol.
inline std::string withdrawalProgressCardPopUpSliderdes1() {
  return GetTranslation("prem/PopUpSliderdes 1");
}
inline std::string withdrawalRebate() { return GetTranslation("Withdrawal Rebate"); }
inline std::string slotsRuleLiuLian() { return GetTranslation("slotslruleliulian"); }
// {0} is the added progress.
inline std::string slotsAdd() { return GetTranslation("SlotAdd"); }
inline std::string slotsSliderText() { return GetTranslation("SlotsSliderText"); }
inline std::string pigTimes() { return GetTranslation("pigBank/times"); }
inline std::string abnormalSubmitToast() { return GetTranslation("abnormal/submitToast"); }
inline std::string exchangeDurian() { return GetTranslation("Exchange/collectDurian"); }
inline std::string exchangeFragment() { return GetTranslation("Exchange/collectFragment"); }
inline std::string exchangeDoubleProgress() { return GetTranslation("double progress"); }
inline std::string exchangeText4() { return GetTranslation("exchange text 4"); }
inline std::string newFruitTitle() { return GetTranslation("New Fruit"); }
inline std::string waitCoinReward() { return GetTranslation("videoPopUp/WaitCoinReward"); }
inline std::string adLoadFailed() { return GetTranslation("ad/loadFailed"); }
inline std::string cantClickCompoundBox() { return GetTranslation("ad/cantClickCompoundBox"); }

}  // namespace kalvora::LocaleMgr
