/*
 * Hands a message to the Java side's "toast" call or to ToastMgr, as ServerMgr::IsUseAnd()
 * decides, and reports a failed reply before showing the localized network error.
 */
#include "rewards/server/server_toast_mgr.hpp"

#include "rewards/server/server_mgr.hpp"
#include "sdk/error_exception.hpp"
#include "ui/texts/locale_mgr.hpp"
#include "ui/toasts/toast_mgr.hpp"

namespace kalvora {

void ServerToastMgr::Post(std::string_view message) {
  if (ServerMgr::IsUseAnd()) return ServerMgr::JavaObj().Call("toast", message);
  ToastMgr::Ins()->SetOpen(message);
}

void ServerToastMgr::ToastNetError(std::string_view json, std::string_view interfaceName) {
  ReportNetError(json, interfaceName);
  Post(LocaleMgr::notifyNetError());
}

}  // namespace kalvora
