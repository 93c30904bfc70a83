// The names of the host's replies, which are also the interface names in network-error reports.
#pragma once

namespace kalvora::SDKInterfaceCallBackConst {

inline constexpr char querySlots_Finish[] = "querySlots_Finish";
inline constexpr char coinReward_Finish[] = "coinReward_Finish";
inline constexpr char init_Finish[] = "init_Finish";
inline constexpr char withDraw_Finish[] = "withDraw_Finish";
inline constexpr char queryGoods_Finish[] = "queryGoods_Finish";
inline constexpr char withDrawList_Finish[] = "withDrawList_Finish";
inline constexpr char queryUserInfo_Finish[] = "queryUserInfo_Finish";
inline constexpr char OnRewardAdLoaded[] = "OnRewardAdLoaded";
inline constexpr char taskInfo_Finish[] = "taskInfo_Finish";
inline constexpr char GetTaskShow[] = "GetTaskShow";

}  // namespace kalvora::SDKInterfaceCallBackConst
