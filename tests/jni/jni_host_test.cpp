// The Java bridge in a real virtual machine, against TilderHostBridge.java.

#include "engine/bridge/jni/jni_host.hpp"

#include <cstdarg>

#include "engine/bridge/bridge.hpp"
#include "support/engine_test.hpp"
#include "support/play_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// In Java's dotted form; JNI's own FindClass wants slashes.
constexpr char kHostClass[] = "com.tilder.ubridge.TilderHostBridge";

// The virtual machine says nothing unless -Xcheck:jni finds fault.
jint JNICALL FailOnComplaint(FILE*, const char* format, va_list arguments) {
  // A longer complaint is cut to fit, and still fails the test.
  char line[500];
  const int length = std::vsnprintf(line, sizeof line, format, arguments);
  ADD_FAILURE() << line;
  // This stands in for vfprintf, so it returns the length as vfprintf would.
  return length;
}

// A process can start only one.
JNIEnv& Java() {
  // Made on the first call and kept for the whole run. A JNIEnv belongs to one thread, so Java()
  // must be called from the thread that first called it.
  static JNIEnv* const env = [] {
    // Arrays rather than literals, because JavaVMOption takes a pointer to non-const characters.
    char classPath[] = "-Djava.class.path=" KALVORA_TEST_HOST_JAR;
    char check[] = "-Xcheck:jni";
    char hook[] = "vfprintf";
    JavaVMOption options[] = {
        {classPath}, {check}, {hook, reinterpret_cast<void*>(FailOnComplaint)}};
    // Unrecognized options are not ignored, so a misspelt one makes the start fail.
    JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options};
    JavaVM* machine = nullptr;
    void* made = nullptr;
    if (JNI_CreateJavaVM(&machine, &made, &arguments) != JNI_OK) throw std::runtime_error("no JVM");
    return static_cast<JNIEnv*>(made);
  }();
  return *env;
}

class JniHostTest : public EngineTest {
 protected:
  JniHostTest() {
    // The host goes in before the restart, so that the new app starts with it; the Java object is
    // made after that.
    platform.host = &jni;
    Restart();
    java = JavaObject(kHostClass);
  }
  // The app belongs to the base class and would otherwise outlive jni, which it uses.
  ~JniHostTest() override { app.reset(); }

  JniHost jni{Java()};
  JavaObject java;
};

TEST_F(JniHostTest, PassesEveryTypeBothWays) {
  // The explicit length keeps the zero byte and what follows: 21 bytes of Thai, 4 of emoji, the
  // zero and the exclamation mark make 27.
  const std::string text("ทุเรียน🍈\0!", 27);
  EXPECT_EQ(java.CallText("describe", text, -1, std::int64_t{1} << 40, 1.5f, 0.1),
            text + " -1 1099511627776 1.5 0.1");
  // Code points: 7 + 1 + 1 + 1. UTF-16 would count 11, as the emoji takes two units.
  EXPECT_EQ(java.CallInt("countCharacters", text), 10);
  EXPECT_TRUE(java.CallBool("isEmpty", ""));
  // A byte that is not valid UTF-8 must not turn into empty text.
  EXPECT_FALSE(java.CallBool("isEmpty", "\xff"));
  EXPECT_EQ(java.CallText("getCloudParam", "none"), std::nullopt);

  // The machine is shared by all tests here, so the count is compared with its value before the
  // call.
  const int before = java.CallInt("accessorCalls");
  java.CallStatic("getInstance");
  EXPECT_EQ(java.CallInt("accessorCalls"), before + 1);
  EXPECT_TRUE(errors.empty());
}

TEST_F(JniHostTest, FailuresAreLoggedAndAnsweredNeutrally) {
  EXPECT_EQ(java.CallInt("explode", "my account"), 0);
  // The method is looked up by the types of the arguments, and there is none that takes a number.
  EXPECT_FALSE(java.CallBool("isEmpty", 1));
  EXPECT_FALSE(JavaObject("no.such.Class"));
  // The first line is matched whole, so "my account" cannot have slipped into the log.
  EXPECT_THAT(errors, ElementsAre("Java: explode failed with java.lang.IllegalStateException",
                                  HasSubstr("NoSuchMethodError"), HasSubstr("no.such.Class")));
  // JNI allows hardly any call while an exception is pending, so this shows that the failures were
  // cleared.
  EXPECT_TRUE(java.CallBool("isEmpty", ""));
}

TEST_F(JniHostTest, NoReferenceLeaks) {
  for (int i = 0; i < 200; ++i) {
    const JavaObject fresh(kHostClass);
    fresh.CallText("describe", "text", 1, std::int64_t{2}, 3.0f, 4.0);
    // The failing path has references of its own to give back.
    fresh.CallInt("explode", "text");
    fresh.CallStatic("getInstance");
  }
  EXPECT_EQ(java.CallInt("survivors"), 1);  // `java` itself.
}

TEST_F(JniHostTest, AMessageFromAnotherThreadWaitsForTheFrame) {
  struct Inbox : Component, MessageReceiver {
    bool OnMessage(const std::string& name, const std::string& payload) override {
      heard = name + payload;
      return true;
    }
    std::string heard;
  };
  const Inbox& inbox = Node::Create("inbox").Add<Inbox>();

  java.Call("sendFromAnotherThread", "inbox", "name", "ไทย🍈");
  // Heard at once, it would have run on Java's thread, in the middle of whatever the game was
  // doing.
  EXPECT_EQ(inbox.heard, "");
  RunFrames();
  EXPECT_EQ(inbox.heard, "nameไทย🍈");
}

using JniPlayTest = PlayTest;

TEST_F(JniPlayTest, TheGamePassesItsLoadingScreenAndPostsACoinReward) {
  JniHost jni(Java());
  // Set before Launch, which starts the game with it.
  options.ownHost = &jni;
  Launch();
  EXPECT_THAT(Popups(), ElementsAre("LoadingPopUp"));
  game().Step(4);
  EXPECT_THAT(Popups(), ElementsAre());

  game().Press({540, 900});
  game().Release();
  game().Step(15);
  EXPECT_THAT(JavaObject(kHostClass).CallText("coinRewards").value_or(""),
              HasSubstr("newer_durian coinReward_newer_durian;"));
  // Ends the game while the local jni still exists.
  Quit();
}

}  // namespace
}  // namespace kalvora
