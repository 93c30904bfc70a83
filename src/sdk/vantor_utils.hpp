// The SDK layer's small services: online parameters, entries of the encrypted store, countdown
// texts, device models, and the ways out of the game.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/date_time.hpp"

namespace kalvora {

class Node;
struct VantorOnlineParam;

class VantorUtils {
 public:
  VantorUtils() = delete;

  // Online parameters. Every read asks the host anew; no answer means the default.
  static std::string ObtainOnlineParameters(const VantorOnlineParam& param);
  static std::string OnlineParametersStringByAppStart(const VantorOnlineParam& param);
  // 0, not the default, for a text that is no integer.
  static int OnlineParametersIntByAppStart(const VantorOnlineParam& param);
  // A switch is on when its text is "on" or "1".
  static bool On(std::string_view onlineSwitch);
  static bool On(const VantorOnlineParam& param);

  // The encrypted store. The Save operations also commit it.
  static std::string GetStoreStringByKey(std::string_view key, std::string_view defaultValue = "");
  static void SaveStoreStringByKeyValue(std::string_view key, std::string_view newValue);
  static int GetStoreIntByKey(std::string_view key, int defaultValue = 0);
  static void SaveStoreIntByKeyValue(std::string_view key, int newValue);
  // Adds one to a counter and gives the new count.
  static int IncreaseStoreInt(std::string_view key);
  // True once for each key.
  static bool IfFirstCheckStore(std::string_view key);
  static void SaveCurrTime2Store(std::string_view key);
  // 1 January 1990 if no date is stored.
  static DateTime GetDateTimeFromStore(std::string_view key);

  // The player's history.
  static constexpr std::string_view kLaunchCountKey = "Vantor_LAUNCH_COUNT";
  static void SaveFirstLoginTime();
  // Within a day of the first login.
  static bool isNewUser();
  static bool FirstLauch();
  static bool FirstShowReview();
  static void AddReviewLog();
  static void GameFinishAttributionEvent();

  static std::string extraData();
  static void SetExtraData(std::string_view data);
  static int CrossTodayPopFlg();
  static void SetCrossTodayPopFlg(int flag);
  static DateTime CrossShowTimeValue();
  static void SetCrossShowTimeValue(DateTime time);
  static int FinishNum();
  static void SetFinishNum(int rounds);
  static bool UpPlay10();
  static void SetUpPlay10(bool reached);

  // The time left as "hh:mm:ss", from two days on behind the number of days; nothing once the date
  // has come. The short form then gives the days alone.
  static std::optional<std::string> CountDownTimeString(DateTime dateTime);
  static std::optional<std::string> CountDownTimeShortString(DateTime dateTime);

  static bool equalDouble(double a, double b);

  // The device.
  static bool IsCN() { return true; }
  static bool IsIphoneX();
  static bool isIpad();
  // On such a device, moves the node down by `value`, or up if the flag is clear.
  static void FitsIphoneXByPosIsTop(Node& node, bool isUpper, float value);
  static void FitsIPadByPosIsTop(Node& node, bool isPlus, float value);
  static std::string GetDeviceId();

  // The host and the web.
  static void SendGroup2Server(std::string_view groupContent);
  static void QuitApp();
  static void OpenCommissionEntrance();
  static void OpenReviewURL();
  static void OpenPrivacyURL();
  static void OpenServiceURL();
  static void OpenVantorURL();
  // Leaves the picture for sharing in the data folder, as share.png.
  static void Share();

  // For desktop tools: the files in a folder tree whose names match a pattern with * and ?, each
  // with its path from "Assets" on. GetFile wants exactly one.
  static void GetFiles(const std::filesystem::path& directory, std::string_view pattern,
                       std::vector<std::string>& fileList);
  static std::optional<std::string> GetFile(const std::filesystem::path& directory,
                                            std::string_view pattern);
};

}  // namespace kalvora
