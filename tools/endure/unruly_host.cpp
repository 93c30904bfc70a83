/*
 * Stands between an in-process sandbox and the game and spoils some of the sandbox's replies on
 * their way. The sandbox posts into a private mailbox, which a timer drains into the game's
 * mailbox; while misbehaving is set, messages whose names end in "Finish" go through Mangle first.
 * Answer calls bypass all this and go straight to the sandbox. Attach must run first, since it
 * sets the target mailbox and starts the timer.
 */
#include "endure/unruly_host.hpp"

#include <nlohmann/json.hpp>

#include "engine/time/timer.hpp"
#include "sandbox/session.hpp"

namespace kalvora {
namespace {

// None must stay 0 and Count last, as Mangle clamps its draw to 0 and sizes its range by Count.
enum class Mischief { None, Delay, Drop, Repeat, Truncate, Mistype, Refuse, Count };

// Each entry is parsed as JSON, so string values carry their own quotes inside the raw literal.
constexpr const char* kOddValues[] = {"null",
                                      "true",
                                      "0",
                                      "-1",
                                      "2147483647",
                                      "-2147483648",
                                      "9223372036854775807",
                                      "1e300",
                                      "0.5",
                                      "[]",
                                      "{}",
                                      "[null]",
                                      R"("")",
                                      R"("NaN")",
                                      R"("-1e38")",
                                      R"("7")",
                                      R"("{0}{9}%s")",
                                      R"("../..")",
                                      R"("<a href=x>ไทย")"};
constexpr int kErrorCodes[] = {0, 500, 1029, 1030, 1031, 1032, 1033};

void CollectValues(Json& json, std::vector<Json*>& values) {
  values.push_back(&json);
  if (!json.is_structured()) return;
  for (Json& inner : json) CollectValues(inner, values);
}

// The JSON library stores 0 as unsigned, -1 as signed and 0.5 as float, so comparing type() alone
// would keep numbers apart.
bool SameType(const Json& a, const Json& b) {
  return a.type() == b.type() || (a.is_number() && b.is_number());
}

}  // namespace

UnrulyHost::UnrulyHost(std::uint64_t seed, std::string sandboxSettings)
    : random_(seed), sandbox_({"settings", std::move(sandboxSettings)}) {}

void UnrulyHost::Attach(std::shared_ptr<Mailbox> mailbox) {
  toGame_ = std::move(mailbox);
  sandbox_.Attach(fromSandbox_);
  Timer::Every(0, {this, &UnrulyHost::Relay});
}

void UnrulyHost::Relay() {
  for (HostMessage& message : fromSandbox_->TakeAll()) {
    if (misbehaving && message.name.ends_with("Finish")) {
      Mangle(std::move(message));
    } else {
      toGame_->Post(std::move(message));
    }
  }
}

void UnrulyHost::Mangle(HostMessage reply) {
  // Half of the replies pass, or the game would never get anywhere.
  constexpr int kKinds = static_cast<int>(Mischief::Count);
  // With seven kinds the draw starts at -6, and -6 to 0 all clamp to None: seven draws against one
  // for each mischief.
  switch (static_cast<Mischief>(std::max(random_.Range(1 - kKinds, kKinds), 0))) {
    case Mischief::Drop:
      return;
    case Mischief::Delay:  // Which also lets later replies overtake it.
      return PostLate(std::move(reply));
    case Mischief::Repeat:
      // The copy goes out late and the original below at once, so the game sees both.
      PostLate(reply);
      break;
    case Mischief::Truncate:
      reply.payload.resize(random_.Range(0, static_cast<int>(reply.payload.size())));
      break;
    case Mischief::Mistype:
      reply.payload = Mistyped(reply.payload);
      break;
    case Mischief::Refuse:
      reply.payload = sandbox::ErrorEnvelope(random_.Pick(kErrorCodes), "refused");
      break;
    default:
      break;
  }
  toGame_->Post(std::move(reply));
}

void UnrulyHost::PostLate(HostMessage reply) {
  Timer::After(random_.Range(0.0f, kMaxDelaySeconds),
               {this, [this, reply] { toGame_->Post(reply); }});
}

std::string UnrulyHost::Mistyped(const std::string& payload) {
  Json json = ParseJson(payload);
  std::vector<Json*> values;
  CollectValues(json, values);
  // The root is in the list too, so the whole payload may be replaced.
  Json& victim = *random_.Pick(values);
  // A value of another type mostly fails the whole reply; an odd one of its own type gets further.
  Json odd = ParseJson(random_.Pick(kOddValues));
  // After four redraws a mismatch is accepted; a boolean matches just one of the 19 entries.
  for (int tries = 0; tries < 4 && !SameType(odd, victim); ++tries) {
    odd = ParseJson(random_.Pick(kOddValues));
  }
  victim = std::move(odd);
  return WriteJson(json);
}

}  // namespace kalvora
