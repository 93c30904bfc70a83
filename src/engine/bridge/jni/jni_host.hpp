// The Java host of a phone, reached through JNI. Calls run on the thread that made the JniHost,
// which must be attached to the virtual machine; messages may come from any Java thread, through
// `GameMessages.send` (see docs/bridge.md). A Java exception, or a missing class or method, is
// logged and answered neutrally.
#pragma once

#include <jni.h>

#include <map>
#include <string>

#include "engine/bridge/host.hpp"

namespace kalvora {

class JniHost final : public Host {
 public:
  explicit JniHost(JNIEnv& env) : env_(env) {}

  void Attach(std::shared_ptr<Mailbox> mailbox) override;
  void Detach() override;
  std::shared_ptr<HostObject> Create(std::string_view className) override;

 private:
  class JavaClass;
  class Instance;

  std::shared_ptr<JavaClass> FindClass(std::string_view name);

  JNIEnv& env_;
  std::map<std::string, std::shared_ptr<JavaClass>, std::less<>> classes_;
};

}  // namespace kalvora
