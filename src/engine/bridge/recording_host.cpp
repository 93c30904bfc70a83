/*
 * Notes each query, then answers it from a prepared text or passes it to the host behind. Attach
 * gives both hosts the same mailbox. Before Attach and after Detach, Send drops its message.
 */
#include "engine/bridge/recording_host.hpp"

#include <utility>

#include "engine/base/strings.hpp"

namespace kalvora {

void RecordingHost::SetAnswer(std::string query, std::string text) {
  answers_[std::move(query)] = std::move(text);
}

void RecordingHost::Send(HostMessage message) {
  if (mailbox_) mailbox_->Post(std::move(message));
}

std::vector<HostCall> RecordingHost::TakeCalls() { return std::exchange(calls_, {}); }

void RecordingHost::Attach(std::shared_ptr<Mailbox> mailbox) {
  mailbox_ = mailbox;
  if (behind_) behind_->Attach(std::move(mailbox));
}

void RecordingHost::Detach() {
  if (behind_) behind_->Detach();
  mailbox_ = nullptr;
}

HostResult RecordingHost::Answer(const HostCall& call) {
  calls_.push_back(call);
  const std::string* text = FindAnswer(call);
  // A Void call has no use for a text, so it reaches the host behind even if one is set.
  if (!text || call.returns == HostCall::Returns::Void) {
    return behind_ ? behind_->Answer(call) : HostResult{};
  }
  if (call.returns == HostCall::Returns::Bool) return *text == "true" || *text == "1";
  // A text that is no number answers 0.
  if (call.returns == HostCall::Returns::Int) return ParseNumber<int>(*text).value_or(0);
  return *text;
}

const std::string* RecordingHost::FindAnswer(const HostCall& call) const {
  auto answer = answers_.end();
  // Only a string can narrow the query: "open" with "shop" tries "open:shop", then "open".
  if (const auto* first = call.args.empty() ? nullptr : std::get_if<std::string>(&call.args[0])) {
    answer = answers_.find(call.method + ":" + *first);
  }
  if (answer == answers_.end()) answer = answers_.find(call.method);
  return answer == answers_.end() ? nullptr : &answer->second;
}

}  // namespace kalvora
