/*
 * Compares two kinds of singleton. SceneSingleton only looks for a component and may return null,
 * while SingleComponent makes its own node when it finds none. Only a self-made instance survives
 * a scene change, and neither BoolInstance() nor Ins() creates anything.
 */
#include "core/singleton.hpp"

#include "support/engine_test.hpp"

namespace kalvora {
namespace {

using SingletonTest = EngineTest;

struct Placed : SceneSingleton<Placed> {};

struct Hub : Tool::SingleComponent<Hub> {
  // Runs while Instance() is still creating the object, so the instance must already be registered
  // or this call would make another one.
  void OnCreate() override { foundItself = &Instance() == this; }

  bool foundItself = false;
};

TEST_F(SingletonTest, TheFirstManagerWinsAndASurvivorIsFoundAgain) {
  // This node is older but gets its component later, so the order of components decides and not
  // that of nodes.
  Node& early = Node::Create("early");
  Placed& first = Node::Create("first").Add<Placed>();
  Placed& second = early.Add<Placed>();
  EXPECT_EQ(Placed::Ins(), &first);

  first.node().Destroy();
  EXPECT_EQ(Placed::Ins(), &second);
}

TEST_F(SingletonTest, ASceneManagerIsNeverMadeAndNotFoundWhileInactive) {
  Node& node = Node::Create("inactive");
  node.SetActive(false);
  node.Add<Placed>();
  EXPECT_EQ(Placed::Ins(), nullptr);
  EXPECT_TRUE(Logged("发现空的mgr【Placed】不再生成了现在"));
}

TEST_F(SingletonTest, ASelfMadeInstanceOutlivesTheSceneButNotTheApp) {
  EXPECT_FALSE(Hub::BoolInstance());
  const Ref<Hub> hub = &Hub::Instance();
  EXPECT_TRUE(hub->foundItself);
  EXPECT_EQ(hub->node().name(), "Hub");

  Scene::Load("Empty");
  RunFrames();
  EXPECT_EQ(&Hub::Instance(), hub.get());
  // The line is logged on creation, so a count of one shows that the later calls made nothing new.
  EXPECT_EQ(std::ranges::count(log, "null == instance  Hub"), 1);
  Restart();
  EXPECT_FALSE(Hub::BoolInstance());
}

TEST_F(SingletonTest, AnInstanceFoundInTheSceneGoesWithIt) {
  const Hub& placed = Node::Create("placed").Add<Hub>();
  EXPECT_EQ(&Hub::Instance(), &placed);
  Scene::Load("Empty");
  RunFrames();
  EXPECT_FALSE(Hub::BoolInstance());
}

}  // namespace
}  // namespace kalvora
