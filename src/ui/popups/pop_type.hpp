/*
 * Lists the popup kinds and, in a parallel array, their spelling as text. The two are matched by
 * position alone, so a kind must be added, moved or removed at the same place in both: ExitSure is
 * value 7, and its name is element 7 of the array.
 */
#pragma once

#include "engine/base/enum_names.hpp"

namespace kalvora {

// The kinds of popup. A kind has the name of its class, WitdthdrawalReduceCoin aside.
enum class PopType {
  // Has the value 0, so `PopType{}` yields it, and so does PopManager::GetType for a text that
  // names no kind.
  None,
  ExChangeMain,
  ExChangeRule,
  ExChangeStar,
  ExChangeTag,
  ExChangeVideo,
  ExChangevideoResult,
  ExitSure,
  GameOverPopUp,
  LoadingPopUp,
  LuckTimePopUP,
  LuckTimeResult,
  PremPopUPSuccess,
  PushResult,
  SettingPopUPView,
  SlotAdPopUp,
  SlotGuidePopUp,
  StarReviewPopup,
  VideoPopUP,
  WithdrawTipPopUpView,
  WithdrawalHistory,
  WithdrawalMain,
  WithdrawalPIX,
  WithdrawalPhone,
  WithdrawalSuccess,
  WithdrawalTag,
  WithdrawalamazonPhone,
  PopLoadingView,
  SlotRewardPopUP,
  AmazonWithdrawalPanel,
  WitdthdrawalReduceCoin,
  HumanMachineFailed,
  HumanMachineFailed_Tomorrow,
  WaitServerReback,
  PopADLoadingView,
  DevPanel_Verify,
  DevPanel_AdLoading,
  DevPanel_AdShow,
  DevPanel_AdNative,
};

// clang-format off
constexpr auto EnumNames(PopType) {
  // The parameter has no name because it only selects the overload for this enum. The array takes
  // its size from the list.
  return std::array{
      "None", "ExChangeMain", "ExChangeRule", "ExChangeStar", "ExChangeTag", "ExChangeVideo",
      "ExChangevideoResult", "ExitSure", "GameOverPopUp", "LoadingPopUp", "LuckTimePopUP",
      "LuckTimeResult", "PremPopUPSuccess", "PushResult", "SettingPopUPView", "SlotAdPopUp",
      "SlotGuidePopUp", "StarReviewPopup", "VideoPopUP", "WithdrawTipPopUpView",
      "WithdrawalHistory", "WithdrawalMain", "WithdrawalPIX", "WithdrawalPhone",
      "WithdrawalSuccess", "WithdrawalTag", "WithdrawalamazonPhone", "PopLoadingView",
      "SlotRewardPopUP", "AmazonWithdrawalPanel", "WitdthdrawalReduceCoin", "HumanMachineFailed",
      "HumanMachineFailed_Tomorrow", "WaitServerReback", "PopADLoadingView", "DevPanel_Verify",
      "DevPanel_AdLoading", "DevPanel_AdShow", "DevPanel_AdNative"};
}
// clang-format on

}  // namespace kalvora
