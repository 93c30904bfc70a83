// Every coin is granted by the server. This asks for a reward, keeps the request so that it can be
// replayed after a human verification, and turns the reply into the next offer or the success
// popup. The balance itself changes only with the user info that follows.
#pragma once

#include <string>
#include <string_view>

#include "core/singleton.hpp"
#include "engine/base/event.hpp"
#include "rewards/server/enum_event_id_coin_reward.hpp"
#include "rewards/server/prem_data.hpp"

namespace kalvora {

// The kind of sample reply that the reward features make.
enum class EnumCoinRewardReback { collect, needOpen, canDouble, autoFly };

class ServerCoinRewardMgr final : public SceneSingleton<ServerCoinRewardMgr> {
 public:
  // The last request, ready to be sent again; empty before the first.
  static Action& actionSavedPost();
  // Raised last for every good reply, with its text.
  static Event<const std::string&>& OnCoinRewardFinsh();

  static void Post(EnumEventIdCoinReward eventId, std::string_view random, double adValue,
                   std::string_view adCurrency, int amount, int extraId, std::string_view scene);
  static void OnReceive(const std::string& json);
  static void OnReceive_Error(const std::string& json);

  // Sample replies, which stand in for the server's while ServerMgr::IsUseAnd is off.
  static EnumCoinRewardReback typeCoinRewardReback();
  static void SetRebackAdType(EnumCoinRewardReback type);
  // What the features' sample replies start from: a "rwd_coin" reward of 500 to 999 coins worth 5
  // to 19 "Rp", with the token "1", an interval of 8, `double_times` 5 and the bonus "0.5". It
  // offers more if the sample kind is `canDouble`.
  static PremData SampleReply();

 private:
  static void EditorReback(EnumEventIdCoinReward eventId, int amount);
  static void Post_LevelUp(int level);
};

}  // namespace kalvora
