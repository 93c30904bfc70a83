// Scene tags. A server request carries one to say which interface was called from which place in
// the game: the request's name, an underscore, and the place. Replies echo it as `sceneParams`.
#pragma once

namespace kalvora::InterfaceSceneConst {

// The texts are what the server sees, so their spelling and case must stay as they are, while the
// constants' names can change freely. The constants are arrays: == between two of them, or with a
// char pointer, compares addresses, so compare through std::string_view.
inline constexpr char interfaceScenePiggyBankGoodsClickEnter[] = "piggyBankGoods_ClickEnter";
inline constexpr char interfaceScenePiggyBankGoodsIsWithDraw[] = "piggyBankGoods_isWithDraw";
inline constexpr char interfaceScenePiggyBankGoodsWithdrawalSuccess[] =
    "piggyBankGoods_WithdrawalSuccess";

inline constexpr char interfaceSceneQueryGoodsIsWithDraw[] = "queryGoods_isWithDraw";
inline constexpr char interfaceSceneQueryGoodsCoinItemButton[] = "queryGoods_CoinItemButton";
inline constexpr char interfaceSceneQueryGoodsWithdrawalSuccess[] = "queryGoods_WithdrawalSuccess";
inline constexpr char interfaceSceneQueryGoodsGetMoneyButtonOnClick[] =
    "queryGoods_GetMoneyButtonOnClick";
// The text has a "Get" that the constant's name lacks. Searching for a tag seen in a request
// should therefore go by the text.
inline constexpr char interfaceSceneQueryGoodsAmazonButtonOnClick[] =
    "queryGoods_GetAmazonButtonOnClick";
inline constexpr char interfaceSceneQueryGoodsWithDrawRebatesSuccess[] =
    "queryGoods_WithDrawRebatesSuccess";

inline constexpr char interfaceSceneTaskInfoCoinRewardFinish[] = "taskInfo_coinRewardFinish";
// The constant speaks of the app's start, but the place in the text is MainUIManager.
inline constexpr char interfaceSceneTaskInfoAppStart[] = "taskInfo_MainUIManager";
inline constexpr char interfaceSceneTaskInfoLoadingPopUp[] = "taskInfo_LoadingPopUp";

// The same place, coinRewardFinish, also follows taskInfo above. The place alone does not identify
// a request; the part before the underscore is needed too.
inline constexpr char interfaceSceneQueryUserInfoCoinRewardFinish[] =
    "queryUserInfo_coinRewardFinish";
inline constexpr char interfaceSceneQueryUserInfoPremPopUPSuccess[] =
    "queryUserInfo_PremPopUPSuccess";
inline constexpr char interfaceSceneQueryUserInfoWithDrawFinish[] = "queryUserInfo_withDrawFinish";
// A place may hold underscores of its own. Only the first one divides the tag: here the request is
// queryUserInfo and the place is slotStop_LuckTimeResult.
inline constexpr char interfaceSceneQueryUserInfoSlotStopLuckTimeResult[] =
    "queryUserInfo_slotStop_LuckTimeResult";

inline constexpr char interfaceSceneCoinRewardLuckSlots[] = "coinReward_luck_slots";
inline constexpr char interfaceSceneCoinRewardNewerDurian[] = "coinReward_newer_durian";
inline constexpr char interfaceSceneCoinRewardBoomDurian[] = "coinReward_boom_durian";
inline constexpr char interfaceSceneCoinRewardDurianScore[] = "coinReward_durian_score";
// This text is also the beginning of the two longer newer_gift tags below, so a test for a prefix
// would take them for this one. Compare whole tags.
inline constexpr char interfaceSceneCoinRewardNewerGift[] = "coinReward_newer_gift";
inline constexpr char interfaceSceneCoinRewardNewerGiftUnlockFruit[] =
    "coinReward_newer_gift_unlockfruit";
// The constant's name puts NoNeedSeeAd before the place, but the text puts it at the end.
inline constexpr char interfaceSceneCoinRewardNoNeedSeeAdNewerGift[] =
    "coinReward_newer_gift_noNeedSeeAd";
inline constexpr char interfaceSceneCoinReward_combo[] = "coinReward_combo";
// In the text, "double" comes straight after the request's name and before the place, so this tag
// does not begin with coinReward_newer_gift.
inline constexpr char interfaceSceneCoinRewardDoubleNewerGift[] = "coinReward_double_newer_gift";
// The text has an "ad" between the fruit and noNeedSeeAd that the constant's name does not show.
inline constexpr char interfaceSceneCoinRewardUnlockFruitNoNeedSeeAd[] =
    "coinReward_unlock_fruit_ad_noNeedSeeAd";
inline constexpr char interfaceSceneCoinRewardUnlockFruitIsUnlock[] =
    "coinReward_unlock_fruit_is_unlock";
inline constexpr char interfaceSceneCoinRewardWithdrawReturnCoin[] =
    "coinReward_withdraw_return_coin";
inline constexpr char interfaceSceneCoinRewardNoNeedSeeAdWithdrawReturnCoin[] =
    "coinReward_withdraw_return_coin_noNeedSeeAd";
inline constexpr char interfaceSceneCoinRewardNoNeedRewardVideo[] = "coinReward_noNeedRewardVideo";
inline constexpr char interfaceSceneCoinRewardIncentiveAd[] = "coinReward_incentive_ad";
inline constexpr char interfaceSceneCoinRewardDoubleIncentiveAd[] =
    "coinReward_double_incentive_ad";
inline constexpr char interfaceSceneCoinRewardDoubleIncentiveAd_Combo[] =
    "coinReward_double_incentive_ad_combo";
inline constexpr char interfaceSceneCoinRewardIncentiveAdUnlockFruit[] =
    "coinReward_double_incentive_ad_unlockfruit";
inline constexpr char interfaceSceneCoinRewardDoubleIncentiveAdUnlockFruit[] =
    "coinReward_double_incentive_ad_unlockfruit";
// Three tags belong to this place: the plain one, one with "video" at the end, and one that also
// has "double" after the request's name. The watch_ad tags below are built in the same way.
inline constexpr char interfaceSceneCoinRewardSuspendCoin[] = "coinReward_suspend_coin";
inline constexpr char interfaceSceneCoinRewardSuspendCoinVideoPopup[] =
    "coinReward_suspend_coin_video";
inline constexpr char interfaceSceneCoinRewardSuspendCoinDoubleVideoPopup[] =
    "coinReward_double_suspend_coin_video";
inline constexpr char interfaceSceneCoinRewardWatchAd[] = "coinReward_watch_ad";
inline constexpr char interfaceSceneCoinRewardWatchAdVideoPopup[] = "coinReward_watch_ad_video";
inline constexpr char interfaceSceneCoinRewardWatchAdDoubleVideoPopup[] =
    "coinReward_double_watch_ad_video";

// The request is querySlots for both of these, and the popup's name tells them apart. PopUP keeps
// its last two letters in capitals.
inline constexpr char interfaceSceneQuerySlotsLuckTimePopUP[] = "querySlots_LuckTimePopUP";
inline constexpr char interfaceSceneQuerySlotsSlotRewardPopUP[] = "querySlots_SlotRewardPopUP";

inline constexpr char interfaceSceneQueryWithdrawListWithdrawalHistory[] =
    "queryWithdrawList_WithdrawalHistory";

// The request is spelled withDraw, with a capital D, unlike the Withdraw in queryWithdrawList
// above.
inline constexpr char interfaceSceneWithDrawGiftCard[] = "withDraw_gift_card";
inline constexpr char interfaceSceneWithDrawIsPixWithdrawalPhone[] =
    "withDraw_IsPix_WithdrawalPhone";
// The "Is" of the constant's name is not in the text. The next tag is this text with _Piggy added,
// so the two differ only at the end.
inline constexpr char interfaceSceneWithDrawIsWithdrawalPhone[] = "withDraw_WithdrawalPhone";
inline constexpr char interfaceSceneWithDrawIsWithdrawalPhone_Piggy[] =
    "withDraw_WithdrawalPhone_Piggy";
inline constexpr char interfaceSceneWithDrawWithdrawalPIX[] = "withDraw_WithdrawalPIX";

// Both tags name the request init; the place tells a repeated initialisation from the one named
// after the Android side.
inline constexpr char interfaceSceneInitReloadInit[] = "init_ReloadInit";
inline constexpr char interfaceSceneInitVantorAndroidInit[] = "init_VantorAndroidInit";

}  // namespace kalvora::InterfaceSceneConst
