// References, texts and exceptions at the Java boundary.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace kalvora::Jni {

// Frees the local references made during its life. The game's thread never returns to Java, so
// nothing else would.
class LocalFrame {
 public:
  explicit LocalFrame(JNIEnv& env);
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  ~LocalFrame();

 private:
  JNIEnv& env_;
  bool pushed_;
};

// Keeps a Java object for as long as it lives itself.
class GlobalRef {
 public:
  GlobalRef(JNIEnv& env, jobject local) : env_(env), object_(env.NewGlobalRef(local)) {}
  GlobalRef(const GlobalRef&) = delete;
  GlobalRef& operator=(const GlobalRef&) = delete;
  ~GlobalRef() { env_.DeleteGlobalRef(object_); }

  jobject get() const { return object_; }

 private:
  JNIEnv& env_;
  jobject object_;
};

// By way of UTF-16: JNI's own "UTF" is not UTF-8 for emoji and the zero character. A null string
// reads as empty.
jstring ToJava(JNIEnv& env, std::string_view text);
std::string FromJava(JNIEnv& env, jstring text);

// Clears a pending exception and logs it against `what`. True if there was one.
bool Failed(JNIEnv& env, std::string_view what);

}  // namespace kalvora::Jni
