// The attribution service, which learns where a player came from and what their ads earn. A
// platform that has one installs it; the desktop's only writes to the log.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/callback.hpp"

namespace kalvora {

// Where the player came from.
struct VantorAttributionRecord {
  std::string trackerToken;
  std::string adgroup;
  std::string creative;
  std::string adid;
  std::string clickLabel;
  std::string network;
  std::string trackerName;
};

// The app's secret is no part of this: an implementation takes it from its own platform.
struct AttributionConfig {
  std::string appToken;
  bool production = false;
  bool needsCost = false;
  // Takes the service's log lines, in place of its own output.
  Callback<const std::string&> log;
  Callback<const VantorAttributionRecord&> onAttributionChanged;
};

struct AttributionEvent {
  struct Revenue {
    double amount = 0;
    std::string currency;
  };

  std::string token;
  std::optional<Revenue> revenue;
};

class Attribution {
 public:
  virtual ~Attribution() = default;

  // The running App's service.
  static Attribution& Current();
  static void Install(std::unique_ptr<Attribution> service);

  virtual void Start(const AttributionConfig& config) = 0;
  virtual void Track(const AttributionEvent& event) = 0;
};

}  // namespace kalvora
