/*
 * Hands the game's bridge calls to a Session that lives from Attach to Detach. Attach has each
 * feature register its methods there, and Answer looks calls up through it.
 */
#include "sandbox/sandbox_host.hpp"

#include "sandbox/account.hpp"
#include "sandbox/ads/ads.hpp"
#include "sandbox/cashout/cash_out.hpp"
#include "sandbox/coin_rewards.hpp"
#include "sandbox/phone.hpp"
#include "sandbox/session.hpp"
#include "sandbox/slots.hpp"
#include "sandbox/tasks.hpp"
#include "sandbox/verification.hpp"

namespace kalvora::sandbox {

SandboxHost::SandboxHost(Overlay overlay) : overlay_(std::move(overlay)) {}

// Defaulted here because unique_ptr needs the complete Session, which the header only declares.
SandboxHost::~SandboxHost() = default;

void SandboxHost::Attach(std::shared_ptr<Mailbox> mailbox) {
  // The settings load first, so broken ones throw before a ledger is opened.
  session_ = std::make_unique<Session>(Settings::Load(overlay_), std::move(mailbox));
  ServePhone(*session_);
  ServeAccount(*session_);
  ServeAds(*session_);
  ServeTasks(*session_);
  ServeCoinRewards(*session_);
  ServeCashOut(*session_);
  ServeVerification(*session_);
  ServeSlots(*session_);
}

void SandboxHost::Detach() { session_.reset(); }

HostResult SandboxHost::Answer(const HostCall& call) {
  return session_ ? session_->Answer(call) : HostResult{};
}

}  // namespace kalvora::sandbox
