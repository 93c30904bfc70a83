/*
 * Carries text and exceptions across the JNI boundary and bounds the life of local references.
 * Text passes through UTF-16 units both ways, with surrogate pairs split and joined here. Failed
 * clears a pending exception first, then makes Java calls of its own to learn the class name,
 * which it reads through FromJava.
 */
#include "engine/bridge/jni/jni_support.hpp"

#include <vector>

#include "engine/base/log.hpp"
#include "engine/base/utf8.hpp"

namespace kalvora::Jni {
namespace {

constexpr int kLocalReferences = 16;  // More than the longest argument list needs.

// A character from U+10000 on is two surrogates of ten bits each.
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kTenBits = 0x3FF;

}  // namespace

// A failed push leaves an exception pending, which Failed clears. `pushed_` keeps the destructor
// from popping a frame that belongs to someone else.
LocalFrame::LocalFrame(JNIEnv& env)
    : env_(env), pushed_(env.PushLocalFrame(kLocalReferences) == 0) {
  Failed(env, "a frame of references");
}

LocalFrame::~LocalFrame() {
  if (pushed_) env_.PopLocalFrame(nullptr);
}

jstring ToJava(JNIEnv& env, std::string_view text) {
  std::vector<jchar> units;
  for (const char32_t code : Utf8::Decode(text)) {
    // U+1F600 less 0x10000 is 0xF600: its upper bits, 0x3D, give 0xD83D and its lower ten, 0x200,
    // give 0xDE00.
    if (code >= kFirstPaired) units.push_back(kHighSurrogate | (code - kFirstPaired) >> 10);
    units.push_back(code >= kFirstPaired ? kLowSurrogate | (code & kTenBits) : code);
  }
  return env.NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string FromJava(JNIEnv& env, jstring text) {
  if (!text) return "";
  std::vector<jchar> units(env.GetStringLength(text));
  env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

  std::u32string characters;
  for (const char32_t unit : units) {
    // Joins only a low surrogate that directly follows a high one. A lone surrogate stays a
    // character of its own.
    const bool endsPair = (unit & ~kTenBits) == kLowSurrogate && !characters.empty() &&
                          (characters.back() & ~kTenBits) == kHighSurrogate;
    if (endsPair) {
      characters.back() = kFirstPaired + ((characters.back() & kTenBits) << 10 | (unit & kTenBits));
    } else {
      characters += unit;
    }
  }
  return Utf8::Encode(characters);
}

bool Failed(JNIEnv& env, std::string_view what) {
  if (!env.ExceptionCheck()) return false;
  const jthrowable exception = env.ExceptionOccurred();
  // Has to come before the calls below, since JNI allows very few while an exception is pending.
  env.ExceptionClear();

  // Its class only: its message may quote the call's arguments, and some are payout accounts.
  const jclass type = env.GetObjectClass(exception);
  const jmethodID getName =
      env.GetMethodID(env.GetObjectClass(type), "getName", "()Ljava/lang/String;");
  const jobject name = getName ? env.CallObjectMethod(type, getName) : nullptr;
  // Looking up or calling getName may itself have thrown. The name is then null and is logged as
  // empty.
  env.ExceptionClear();
  Log::Error("Java: {} failed with {}", what, FromJava(env, static_cast<jstring>(name)));
  return true;
}

}  // namespace kalvora::Jni
