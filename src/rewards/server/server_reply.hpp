// How every handler reads a server's reply:
//
//   const auto reply = ReadReply<PremData>(json, "coinReward_Finish");
//   if (!reply) return;
//
// A handler that opened a waiting popup closes it first, whatever the reply says.
#pragma once

#include <optional>
#include <string_view>

#include "core/json_helper.hpp"
#include "rewards/server/server_toast_mgr.hpp"
#include "sdk/error_exception.hpp"

namespace kalvora {

// The reply's record. A reply that is empty, an error envelope or anything but that record is
// reported as a network error of `interfaceName`, and gives nothing.
template <class Record>
std::optional<Record> ReadReply(std::string_view json, std::string_view interfaceName) {
  std::optional<Record> record;
  if (!IsNetError(json)) record = JsonHelper::ToObj<Record>(json);
  if (!record) ServerToastMgr::ToastNetError(json, interfaceName);
  return record;
}

}  // namespace kalvora
