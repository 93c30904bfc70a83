#include "engine/scene/scene.hpp"

#include "engine/base/event.hpp"
#include "engine/templates/binder.hpp"
#include "engine/templates/template.hpp"
#include "support/engine_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Journal {
  std::vector<std::string> steps;
};

// Writes down its steps, and lets a test act inside them.
class Witness : public Component {
 public:
  Event<std::string_view> onStep;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void FixedUpdate() override { Note("fixed"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  void Note(std::string_view step) {
    AppState<Journal>().steps.push_back(fmt::format("{} {}", node().name(), step));
    onStep(step);
  }
};

class SceneTest : public EngineTest {
 protected:
  SceneTest() { RegisterComponents<Witness>(); }

  static std::vector<std::string> Steps() { return std::exchange(AppState<Journal>().steps, {}); }
};

TEST_F(SceneTest, RunsTheStepsOfALifeInOrder) {
  Node& node = Node::Create("a");
  node.Add<Witness>();
  EXPECT_THAT(Steps(), ElementsAre("a create", "a enable"));
  RunFrames();
  EXPECT_THAT(Steps(), ElementsAre("a start", "a fixed", "a update", "a late"));

  node.SetActive(false);
  RunFrames();
  node.SetActive(true);
  RunFrames();
  EXPECT_THAT(Steps(), ElementsAre("a disable", "a enable", "a fixed", "a update", "a late"));
}

TEST_F(SceneTest, CreationWaitsForTheFirstActivation) {
  Node& root = Build(R"(<node name="a" active="false"><node name="b"><Witness/></node></node>)");
  Build(R"(<node name="never" active="false"><Witness/></node>)").Destroy();
  RunFrames();
  EXPECT_THAT(Steps(), IsEmpty());
  root.SetActive(true);
  EXPECT_THAT(Steps(), ElementsAre("b create", "b enable"));
}

TEST_F(SceneTest, ADestroyedTreeReadsNullAtOnceAndLeavesAtTheEndOfTheFrame) {
  Node& root = Build(R"(<node name="a"><node name="b"><Witness/></node></node>)");
  const Ref<Witness> witness = root.GetInChildren<Witness>();
  Steps();

  root.Destroy();
  EXPECT_FALSE(witness);
  EXPECT_EQ(Scene::Find("b"), nullptr);
  EXPECT_THAT(Steps(), ElementsAre("b disable"));
  RunFrames();
  EXPECT_THAT(Steps(), ElementsAre("b destroy"));
}

TEST_F(SceneTest, AnyStepMayDestroyItsOwnTreeAndMakeAnother) {
  for (const std::string_view fatal : {"start", "fixed", "update", "late", "disable", "destroy"}) {
    SCOPED_TRACE(fatal);
    Node& root = Build(R"(<node name="a"><Witness/><node name="b"><Witness/></node></node>)");
    const Ref<Node> other = &Node::Create("other");
    root.Get<Witness>()->onStep.Subscribe(AppOwner(), [&](std::string_view step) {
      if (step != fatal) return;
      root.Destroy();
      other->Destroy();
      Node::Create("stillborn", &root).Add<Witness>();
    });
    RunFrames();
    if (other) root.Destroy();
    RunFrames();

    EXPECT_THAT(Scene::Roots(), IsEmpty());
    const auto steps = Steps();
    EXPECT_EQ(std::ranges::count(steps, "b destroy"), 1);
    EXPECT_EQ(std::ranges::count(steps, "stillborn create"), 0);
  }
}

TEST_F(SceneTest, ALoadDestroysTheOldSceneFirstAndSparesWhatIsKept) {
  WriteResource("Scenes/Two.xml", R"(<node><node name="new"><Witness/></node></node>)");
  Node::Create("old").Add<Witness>();
  Node::Create("kept").KeepAcrossScenes();
  RunFrames();

  Scene::Load("Two");
  EXPECT_NE(Scene::Find("old"), nullptr);
  Steps();
  RunFrames();
  EXPECT_THAT(Steps(), ElementsAre("old fixed", "old update", "old late", "old disable",
                                   "old destroy", "new create", "new enable", "new start"));
  EXPECT_NE(Scene::Find("kept"), nullptr);
  EXPECT_EQ(Scene::ActiveName(), "Two");
}

TEST_F(SceneTest, ASecondAppStartsFromNothing) {
  Node& kept = Node::Create("kept");
  kept.KeepAcrossScenes();
  const Ref<Witness> witness = &kept.Add<Witness>();

  Restart();
  EXPECT_FALSE(witness);
  EXPECT_THAT(Steps(), IsEmpty());
  EXPECT_THAT(Scene::Roots(), IsEmpty());
}

TEST_F(SceneTest, PlacesRectanglesByAnchorsAndPoints) {
  Node& root = Build(R"(
    <node pos="100 100" size="400 200" scale="2">
      <node name="corner" anchor="top right" pivot="top right" pos="-10 -20" size="50 30"/>
      <node name="filled" fill="10 20 30 40"/>
      <node name="turned" rotation="90"><node name="arm" pos="10 0"/></node>
    </node>)");
  EXPECT_EQ(root.Find("corner")->transform().WorldRect(), (Rect{{380, 200}, {100, 60}}));
  EXPECT_EQ(root.Find("filled")->transform().WorldRect(), (Rect{{-280, -20}, {720, 280}}));

  Transform& arm = root.Find("turned/arm")->transform();
  EXPECT_LT(Distance(arm.Position(), {100, 120}), 1e-3f);
  arm.SetPosition({7, 9});
  EXPECT_LT(Distance(arm.Position(), {7, 9}), 1e-3f);
}

}  // namespace
}  // namespace kalvora
