// Counts the videos and interstitials that the player has seen, and marks the milestones that the
// attribution service wants to hear of: so many ads ever, and so many on the first day.
#pragma once

#include <string_view>

#include "core/singleton.hpp"

namespace kalvora {

struct VantorOnlineParam;

class VantorADEvent final : public Vantor::VantorSingleComponent<VantorADEvent> {
 public:
  // The counters' keys in the encrypted store.
  static constexpr std::string_view kVideoCountKey = "Vantor_VideoShowCount";
  static constexpr std::string_view kInterstitialCountKey = "Vantor_IntersitialShowCount";

  void ShowVideoEvent();
  void ShowInterstitialEvent();

  // Whether both kinds together have reached a milestone that is not marked yet. The parameter
  // gives the threshold, and its key is also that of the mark.
  bool IncreateVideoAndIntersitialShowCount(const VantorOnlineParam& milestone) const;

 private:
  void CheckSharedMilestones() const;
};

}  // namespace kalvora
