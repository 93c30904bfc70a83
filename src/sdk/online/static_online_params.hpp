// The online parameters that several features share; a feature keeps those that are its alone.
// VantorUtils reads them as a text, an integer or a switch.
#pragma once

#include "engine/base/enum_names.hpp"
#include "sdk/online/vantor_online_param.hpp"

namespace kalvora::StaticOnlineParams {

// The two spellings that this build's own switch defaults are made from. The host may also send
// "1" for on, which VantorUtils::On accepts beside the name.
enum class Switch { on, off };
// The names stand in the order of the enumerators, which is how NameOf finds "on" for Switch::on.
// On compares the operator's text with that name, so a changed spelling here would stop "on" from
// switching anything on.
constexpr auto EnumNames(Switch) { return std::array{"on", "off"}; }

// What this build does unless the operator says otherwise.
constexpr bool hasInterLimitFlag = false;
// While this is false the patience default is the largest int rather than 180.
constexpr bool hasInterPatienceLimitFlag = false;
constexpr bool nativeAdSwitchOnFlag = true;

// The default is a text, not a number, because it takes the same path as the host's answer and is
// parsed only when it is read.
constexpr std::string_view getIntersitial_CD_DefaultValue() {
  return hasInterLimitFlag ? "180" : "0";
}
// 2147483647 is the largest value of a 32-bit int, so the text still fits the integer reader; a
// larger number would not.
constexpr std::string_view getInterPatienceLimit_DefaultValue() {
  return hasInterPatienceLimitFlag ? "180" : "2147483647";
}
// Built from the enum rather than from a literal, so the default is spelled just as On expects it.
// With the flag true it is "on".
constexpr std::string_view getNativeAdSwitch_DefaultValue() {
  return NameOf(nativeAdSwitchOnFlag ? Switch::on : Switch::off);
}

// Interstitials.
constexpr VantorOnlineParam Intersitial_CD{"ads_inter_limit", getIntersitial_CD_DefaultValue()};
// The key is what the host is asked for, and it need not resemble the constant. Renaming the
// constant changes nothing for the operator; changing the key asks for another setting.
constexpr VantorOnlineParam Intersitial_ClickCountCD_BeforeRate{"inters_ad_order", "2"};
constexpr VantorOnlineParam Intersitial_ClickCountCD_AfterRate{"ads_inter_count_step2", "2"};
// In this build the default is 2147483647, which holds until the host has a value for
// ads_inter_time.
constexpr VantorOnlineParam Intersitial_PatienceTime{"ads_inter_time",
                                                     getInterPatienceLimit_DefaultValue()};
// Keys must match the host's letter for letter, unusual spellings included, or the default is
// used.
constexpr VantorOnlineParam InersitialAdSwitch{"inersitialAdSwitch", "on"};
constexpr VantorOnlineParam showInterPopN{"showInterPopN", "3"};
constexpr VantorOnlineParam showInterPopTimes{"showInterPopTimes", "3"};
// Read as a switch, this stays off until the host sends "on" or "1".
constexpr VantorOnlineParam InterTip{"InterTip", "off"};
constexpr VantorOnlineParam Compound_Inter_Switch{"Compound_Inter_Switch", "off"};
constexpr VantorOnlineParam Compound_X_FirstInter{"Compound_X_FirstInter", "4"};
constexpr VantorOnlineParam Compound_X_789Inter{"Compound_X_789Inter", "3"};
constexpr VantorOnlineParam Compound_Inter_ByTime{"Compound_Inter_ByTime", "180"};
constexpr VantorOnlineParam nothanks_inter_times{"nothanks_inter_times", "3"};

// Other ads, and cross-promotion.
constexpr VantorOnlineParam AdSwitch{"AdSwitch", "1"};
constexpr VantorOnlineParam NativeAdSwitch{"NativeAdSwitch", getNativeAdSwitch_DefaultValue()};
constexpr VantorOnlineParam Advrecovery{"Advrecovery", "7"};
// A default of 0 or 1 suits either reader: the integer reader gives the number, and On takes "1"
// as on and "0" as off.
constexpr VantorOnlineParam GET_MOREGAMES{"getmoregames", "0"};
constexpr VantorOnlineParam cross_launch_switch{"cross_launch_switch", "off"};
constexpr VantorOnlineParam cross_main_switch{"cross_main_switch", "off"};
constexpr VantorOnlineParam cross_video_switch{"cross_video_switch", "off"};
constexpr VantorOnlineParam cross_video_url{"cross_video_url", ""};
constexpr VantorOnlineParam cross_launch_url{"cross_launch_url", ""};
constexpr VantorOnlineParam cross_switch_clear{"cross_switch_clear", "off"};

// Reward offers. Times are in seconds, but the delay after a merge is in milliseconds.
constexpr VantorOnlineParam Compound_X_Reward{"ab_Compound_X_Reward", "5"};
// 1500 is one and a half seconds, so convert it before combining it with the times around it.
constexpr VantorOnlineParam Compound_X_Reward_Delay_Time{"Compound_X_Reward_Delay_Time", "1500"};
// Read it through intCompound_Reward_TimeInter. A direct read would miss the developer's interval,
// the throttled one and the replacement of negative numbers.
constexpr VantorOnlineParam Compound_Reward_TimeInter{"ab_Compound_Reward_TimeInter", "19"};
constexpr VantorOnlineParam Compound_Reward_TimeInter_surplus{"ad_c_r_t_s", "0"};
constexpr VantorOnlineParam coins_max_reward{"coins_max_reward", "30000"};
constexpr VantorOnlineParam coin2cash{"coin2cash", "500"};
constexpr VantorOnlineParam cardbg{"cardbg", "1"};
constexpr VantorOnlineParam isShowAddition{"n_b_pop", "1"};
constexpr VantorOnlineParam ad_max_double_times{"ad_max_double_times", "0"};
constexpr VantorOnlineParam ad_l_t_s{"ad_l_t_s", "10"};

// Slots.
constexpr VantorOnlineParam SlotsMaxTime{"st_wait", "30"};
constexpr VantorOnlineParam slotAdAddProgress{"slotAdAddProgress", "50"};
constexpr VantorOnlineParam SlotAdInterTime{"SlotAdInterTime", "180"};
constexpr VantorOnlineParam SlotAdStartFrom{"SlotAdStartFrom", "260"};

// Special fruits and the prize exchange.
constexpr VantorOnlineParam specialFruitTimeInter{"specialFruitTimeInter", "30"};
// Forms a range with the next parameter, 10 to 15 by default. The two are read separately, so a
// host that sends only a minimum of 20 leaves it above the default maximum.
constexpr VantorOnlineParam specialFruitInterMinNum{"specialFruitInterMinNum", "10"};
constexpr VantorOnlineParam specialFruitInterMaxNum{"specialFruitInterMaxNum", "15"};
constexpr VantorOnlineParam specialFruitSceneNum{"specialFruitSceneNum", "1"};
constexpr VantorOnlineParam starCountDownMaxTime{"starCountDownMaxTime", "300"};
constexpr VantorOnlineParam fromNumStartVideoCollect{"fromNumStartVideoCollect", "1"};

// Cash-out.
constexpr VantorOnlineParam useLocalDontShowEarn{"u_l_earn", "1"};
constexpr VantorOnlineParam OpenPix{"OpenPix", "off"};
constexpr VantorOnlineParam PixButtonShow{"PixButtonShow", "off"};
constexpr VantorOnlineParam isOpenVideoWithDrawRebates{"w_r_v_pop", "1"};
constexpr VantorOnlineParam openCommissionEntrance{"showASToolsEntrance", "1"};
constexpr VantorOnlineParam useShowAmzon{"s_amzon", "1"};
constexpr VantorOnlineParam useWithdrawalHint{"s_cash_ui", "1"};
// Has its own key, so switching s_cash_ui off does not change what this one reads as.
constexpr VantorOnlineParam useWithdrawalHint_HandAndBubble{"s_cash_hb", "1"};

// The app.
constexpr VantorOnlineParam LOGSwitch{"LOGSwitch", "off"};
constexpr VantorOnlineParam use_new_ui{"use_new_ui", "0"};
constexpr VantorOnlineParam useCCD{"useCCD", "0"};
constexpr VantorOnlineParam useArcLoading{"useArcLoading", "0"};

// Seconds between timed merge rewards.
int intCompound_Reward_TimeInter();
// Seconds that a slot popup waits for the server.
int intSlotsMaxWaitTime();

// Only writes a log line. The parameters are compile-time constants, so no read has to wait for
// it.
void Init();

}  // namespace kalvora::StaticOnlineParams
