// Acts on the result of a human-machine verification: a pass sends the refused coin request again,
// and a failure opens one of the two blocking popups.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/singleton.hpp"
#include "rewards/verification/human_machine_data.hpp"

namespace kalvora {

// Which blocking popup the player has seen since the last granted reward.
enum class EuBoxTimeType {
  normal,
  window01,  // Abnormal activity.
  window02,  // Come back tomorrow, which slows the merge rewards to one an hour.
};

class AfsMgr final : public SceneSingleton<AfsMgr> {
 public:
  static EuBoxTimeType& boxTimeType();

  void OnHumanMachineVerificationFinish(const std::string& json);

  // An analytics event of this flow. `interval_time` is the length of an ad block, in seconds.
  static void FinderAbnormal(const std::string& eventName, const std::string& reason,
                             std::optional<std::int64_t> interval_time = {});

  std::optional<HumanMachineData> dataHumanMachine;  // The last result.
};

}  // namespace kalvora
