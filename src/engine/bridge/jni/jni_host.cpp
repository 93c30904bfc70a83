#include "engine/bridge/jni/jni_host.hpp"

#include "engine/base/strings.hpp"
#include "engine/bridge/jni/jni_support.hpp"

namespace kalvora {
namespace {

constexpr char kMessageClass[] = "com.tilder.ubridge.GameMessages";

// In the order of HostArgument's alternatives, and of HostCall::Returns.
constexpr const char* kArgumentTypes[] = {"Ljava/lang/String;", "I", "J", "F", "D"};
constexpr const char* kResultTypes[] = {"V", "Z", "I", "Ljava/lang/String;"};

// A native method belongs to the process and is called on Java's threads, so this cannot live in
// the App. Between two Apps there is no mailbox, and messages are dropped.
class Address {
 public:
  void Set(std::shared_ptr<Mailbox> mailbox) {
    const std::scoped_lock lock(mutex_);
    mailbox_ = std::move(mailbox);
  }

  void Post(HostMessage message) {
    const std::scoped_lock lock(mutex_);
    if (mailbox_) mailbox_->Post(std::move(message));
  }

 private:
  std::mutex mutex_;
  std::shared_ptr<Mailbox> mailbox_;
} gameAddress;

void JNICALL Send(JNIEnv* env, jclass, jstring node, jstring name, jstring payload) {
  gameAddress.Post(
      {Jni::FromJava(*env, node), Jni::FromJava(*env, name), Jni::FromJava(*env, payload)});
}

std::string SignatureOf(const HostCall& call) {
  std::string signature = "(";
  for (const HostArgument& argument : call.args) signature += kArgumentTypes[argument.index()];
  return signature + ")" + kResultTypes[static_cast<int>(call.returns)];
}

struct ToJavaValue {
  jvalue operator()(const std::string& text) const { return {.l = Jni::ToJava(env, text)}; }
  jvalue operator()(std::int32_t number) const { return {.i = number}; }
  jvalue operator()(std::int64_t number) const { return {.j = number}; }
  jvalue operator()(float number) const { return {.f = number}; }
  jvalue operator()(double number) const { return {.d = number}; }

  JNIEnv& env;
};

}  // namespace

class JniHost::JavaClass {
 public:
  JavaClass(JNIEnv& env, jclass local, std::string path)
      : env_(env), class_(env, local), path_(std::move(path)) {}

  jclass get() const { return static_cast<jclass>(class_.get()); }

  // Null, with an exception pending, if there is none.
  jmethodID Method(const std::string& name, const std::string& signature) {
    jmethodID& method = methods_[name + signature];
    if (!method) method = env_.GetMethodID(get(), name.c_str(), signature.c_str());
    return method;
  }

  // The one class-wide call of the game is to an accessor that gives an object of its own class.
  void CallAccessor(const std::string& name) {
    const jmethodID method =
        env_.GetStaticMethodID(get(), name.c_str(), ("()L" + path_ + ";").c_str());
    if (method) env_.CallStaticObjectMethod(get(), method);
  }

 private:
  JNIEnv& env_;
  Jni::GlobalRef class_;
  std::string path_;
  std::map<std::string, jmethodID> methods_;
};

class JniHost::Instance final : public HostObject {
 public:
  Instance(JNIEnv& env, std::shared_ptr<JavaClass> type, jobject local)
      : env_(env), class_(std::move(type)), object_(env, local) {}

  HostResult Call(const HostCall& call) override {
    const Jni::LocalFrame frame(env_);
    HostResult result;
    if (call.isStatic) {
      class_->CallAccessor(call.method);
    } else if (const jmethodID method = class_->Method(call.method, SignatureOf(call))) {
      result = Invoke(method, call);
    }
    return Jni::Failed(env_, call.method) ? HostResult{} : result;
  }

 private:
  HostResult Invoke(jmethodID method, const HostCall& call) {
    std::vector<jvalue> arguments;
    for (const HostArgument& argument : call.args) {
      arguments.push_back(std::visit(ToJavaValue{env_}, argument));
      if (env_.ExceptionCheck()) return {};
    }
    switch (call.returns) {
      case HostCall::Returns::Void:
        env_.CallVoidMethodA(object_.get(), method, arguments.data());
        break;
      case HostCall::Returns::Bool:
        return env_.CallBooleanMethodA(object_.get(), method, arguments.data()) != JNI_FALSE;
      case HostCall::Returns::Int:
        return env_.CallIntMethodA(object_.get(), method, arguments.data());
      case HostCall::Returns::Text:
        const jobject text = env_.CallObjectMethodA(object_.get(), method, arguments.data());
        if (!env_.ExceptionCheck() && text) return Jni::FromJava(env_, static_cast<jstring>(text));
    }
    return {};
  }

  JNIEnv& env_;
  std::shared_ptr<JavaClass> class_;
  Jni::GlobalRef object_;
};

void JniHost::Attach(std::shared_ptr<Mailbox> mailbox) {
  gameAddress.Set(std::move(mailbox));
  const Jni::LocalFrame frame(env_);
  const auto messages = FindClass(kMessageClass);
  if (!messages) return;
  // The desktop's jni.h takes these as mutable texts.
  char name[] = "send";
  char signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
  const JNINativeMethod send{name, signature, reinterpret_cast<void*>(&Send)};
  env_.RegisterNatives(messages->get(), &send, 1);
  Jni::Failed(env_, kMessageClass);
}

void JniHost::Detach() {
  gameAddress.Set(nullptr);
  classes_.clear();
}

std::shared_ptr<HostObject> JniHost::Create(std::string_view className) {
  const Jni::LocalFrame frame(env_);
  const auto type = FindClass(className);
  const jmethodID constructor = type ? type->Method("<init>", "()V") : nullptr;
  const jobject object = constructor ? env_.NewObject(type->get(), constructor) : nullptr;
  if (Jni::Failed(env_, className) || !object) return nullptr;
  return std::make_shared<Instance>(env_, type, object);
}

std::shared_ptr<JniHost::JavaClass> JniHost::FindClass(std::string_view name) {
  if (const auto known = classes_.find(name); known != classes_.end()) return known->second;
  const std::string path = ReplaceAll(name, ".", "/");
  const jclass local = env_.FindClass(path.c_str());
  if (Jni::Failed(env_, name)) return nullptr;
  return classes_[std::string(name)] = std::make_shared<JavaClass>(env_, local, path);
}

}  // namespace kalvora
