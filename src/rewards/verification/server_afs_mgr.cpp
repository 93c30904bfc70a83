/*
 * Passes a verification request to the host and returns at once; the result comes back separately
 * through OnReceive.
 */
#include "rewards/verification/server_afs_mgr.hpp"

#include "rewards/server/server_mgr.hpp"
#include "rewards/verification/afs_mgr.hpp"

namespace kalvora {
namespace {

struct Events {
  Event<const std::string&> verified;
};

}  // namespace

Event<const std::string&>& ServerAfsMgr::onHumanMachineVerification() {
  return AppState<Events>().verified;
}

void ServerAfsMgr::Post() { ServerMgr::JavaObj().Call("showVerify"); }

void ServerAfsMgr::OnReceive(const std::string& json) {
  // Without a manager in the scene the result is not acted on, but listeners still get it.
  if (AfsMgr* manager = AfsMgr::Ins()) manager->OnHumanMachineVerificationFinish(json);
  onHumanMachineVerification()(json);
}

}  // namespace kalvora
