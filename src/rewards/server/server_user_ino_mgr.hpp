// Asks for the user info, keeps the last good reply and spreads it into the data hub. The first one
// of a run is not asked for: the host sends it after "init".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/singleton.hpp"
#include "engine/base/event.hpp"
#include "rewards/server/use_info.hpp"

namespace kalvora {

class ServerUserInoMgr final : public SceneSingleton<ServerUserInoMgr> {
 public:
  // Raised on every good reply, before the data hub has its values.
  static Event<const UseInfo&>& EventOnRefresh();
  // Raised last, with the reply's text.
  static Event<const std::string&>& OnRefrahFinishAction();

  // `scene` names the place in the game that asks.
  static void Post(std::string_view scene);
  static void OnReceive(const std::string& json);

  // The manager's `dataUserInfo`; null before the first good reply.
  static UseInfo* UserInfo();

  // Whether bit `num`, modulo 32, of `n` is set.
  static bool IsThirdBitOne(int n, int num);

  // Test mode's sample user info.
  void EditorInit();

  std::optional<UseInfo> dataUserInfo;
  bool Flag_StarReviewED = false;        // The rating prompt has been answered.
  bool Flag_NewerGiftReceiveEd = false;  // The newcomer gift has been received.

 private:
  void EditorReback();
};

}  // namespace kalvora
