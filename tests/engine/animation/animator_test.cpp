/*
 * Checks animation clips that are declared in XML and played on a node tree. Building the template
 * starts the autoplay clip, its tracks move the named nodes as frames run, and its end is reported
 * before the next clip takes over. The fixture gathers the reported names in `ended`. Further
 * cases cover nodes destroyed during play and clips that must be rejected while loading.
 */
#include "engine/animation/animator.hpp"

#include "engine/animation/tween.hpp"
#include "engine/resources/xml.hpp"
#include "engine/templates/template.hpp"
#include "support/engine_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;

// The smallest component an alpha track can fade; it keeps the value readable for the tests.
struct Glass : Component, Fadeable {
  float Alpha() const override { return alpha; }
  void SetAlpha(float value) override { alpha = value; }
  float alpha = 1;
};

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    // Registration has to come first, because the template below uses Glass as a tag.
    RegisterComponents<Glass>();
    // The first clip lasts two seconds, as its last key is at 2, and then hands over to the
    // endless `spin`. The lid starts with an offset and a scale of its own, so the tests can tell
    // whether tracks build on them or replace them.
    root = &Build(R"(
      <node>
        <Animator autoplay="open">
          <clip name="open" next="spin">
            <position node="lid" keys="0: 0 0, 1: 0 40"/>
            <scale node="lid" ease="InQuad" keys="0: 0, 1: 1, 2: 3 1 Linear"/>
            <alpha node="lid" keys="0.5: 0, 1.5: 1"/>
            <active node="spark" keys="0: false, 1: true"/>
          </clip>
          <clip name="spin" loop="true"><rotation node="lid" keys="0: 0, 1: 360"/></clip>
        </Animator>
        <node name="lid" pos="5 10" scale="2"><Glass/><node name="spark"/></node>
      </node>)");
    lid = root->Find("lid");
    animator = root->Get<Animator>();
    animator->OnCompleted.Subscribe(root,
                                    [this](const std::string& name) { ended.push_back(name); });
  }

  Node* root;
  Node* lid;
  Animator* animator;
  std::vector<std::string> ended;
};

TEST_F(AnimatorTest, TracksMoveTheirNodesFromWhereTheTemplatePutThem) {
  const Transform& place = lid->transform();
  // The first key already applies before a frame has run.
  EXPECT_EQ(place.localScale, Vec2{});
  RunSeconds(0.5);
  // Position adds to the template: 10 plus half of 40. Scale multiplies: InQuad gives 0.25 at the
  // midpoint, times the template's 2.
  EXPECT_NEAR(place.anchoredPosition.y, 30, 0.01);
  EXPECT_NEAR(place.localScale.x, 0.5, 0.01);
  // The first alpha key is at 0.5, and its value holds until then.
  EXPECT_NEAR(lid->Get<Glass>()->alpha, 0, 0.01);
  EXPECT_FALSE(lid->Find("spark")->IsActive());
  RunSeconds(1);
  EXPECT_EQ(place.anchoredPosition, (Vec2{5, 50}));
  // Halfway from 1 to (3, 1) is (2, 1), doubled by the template.
  EXPECT_NEAR(Distance(place.localScale, {4, 2}), 0, 0.01);
  EXPECT_NEAR(lid->Get<Glass>()->alpha, 1, 0.01);
  EXPECT_TRUE(lid->Find("spark")->IsActive());
}

TEST_F(AnimatorTest, AClipReportsItsEndOnceAndALoopNever) {
  // Two seconds are 120 frames, so one frame is still to go.
  RunFrames(119);
  EXPECT_THAT(ended, ElementsAre());
  RunFrames();
  EXPECT_THAT(ended, ElementsAre("open"));
  // Three full turns and a quarter leave the lid at 90 degrees, and none of the laps is reported.
  RunSeconds(3.25);
  EXPECT_NEAR(lid->transform().localRotation, 90, 0.1);

  // The argument overrides loop="true" in the template, so this run does end. The unknown clip
  // logs an error and leaves `spin` playing.
  animator->Play("spin", false);
  animator->Play("missing");
  RunSeconds(3);
  EXPECT_THAT(ended, ElementsAre("open", "spin"));
  EXPECT_EQ(errors.size(), 1u);

  root->SetActive(false);
  // Switching the node on again starts the autoplay clip anew, back at scale 0.
  root->SetActive(true);
  EXPECT_EQ(lid->transform().localScale, Vec2{});
}

TEST_F(AnimatorTest, OutlivesTheNodesItMovesAndMayBeDestroyedAtItsEnd) {
  // This leaves a running tween and several tracks whose target vanishes with the lid.
  Tween::Fade(*lid->Get<Glass>(), 0, 5);
  lid->Destroy();
  // The subscriber destroys the animator's own node while the animator is still reporting. The
  // fixture subscribed first, so the name is noted before that, and `root` must not be used
  // afterwards.
  animator->OnCompleted.Subscribe(root, [this] { root->Destroy(); });
  RunSeconds(3);
  EXPECT_THAT(ended, ElementsAre("open"));
}

TEST_F(AnimatorTest, AWrongClipFailsWithItsLine) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(<scale keys="0: 1, 1: 2 Wobbly"/>)", "cannot use the key"},
      {R"(<scale keys="1: 1, 0: 2"/>)", "back in time"},
      {R"(<scale node="gone" keys="0: 1"/>)", "no node gone"},
      {R"(<alpha keys="0: 1"/>)", "nothing that fades"},
      {R"(<colour keys="0: 1"/>)", "no such track"},
  };
  for (const auto& [track, problem] : cases) {
    const std::string xml =
        "<node><Animator><clip name='a'>\n" + track + "</clip></Animator></node>";
    EXPECT_THAT([&] { Build(xml); },
                testing::ThrowsMessage<ResourceError>(testing::ContainsRegex("xml:2.*" + problem)));
  }
}

}  // namespace
}  // namespace kalvora
