#include "engine/physics/physics.hpp"

#include "engine/base/random.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/contact.hpp"
#include "engine/templates/template.hpp"
#include "support/engine_test.hpp"

namespace kalvora {
namespace {

constexpr float kFloorY = 4;
constexpr float kWallX = 2.5f;
constexpr float kSink = 0.02f;  // How far resting shapes may be from just touching.

struct Ball : Component, ContactListener {
  void OnContactBegin(const Contact& contact) override {
    ++begins;
    points = contact.pointCount;
    if (contact.Other<Ball>() && onMeeting) onMeeting(contact.other);
  }
  void OnContactStay(const Contact&) override { ++stays; }

  Body& body() const { return *node().Get<Body>(); }
  Vec2 Position() const { return transform().Position(); }
  void SetReleased(bool released) const {
    body().SetType(released ? BodyType::Dynamic : BodyType::Static);
    node().Get<Collider>()->SetEnabled(released);
  }

  int begins = 0;
  int stays = 0;
  int points = 0;
  std::function<void(Node&)> onMeeting;
};

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() { BuildCrate(); }

  void BuildCrate() {
    RegisterComponents<Ball>();
    PhysicsMaterial::Named("Ball") = {.bounciness = 0.01f, .friction = 0.15f};
    WriteResource("Ball.xml",
                  R"(<node><CircleCollider radius="1"/><Body material="Ball"/><Ball/></node>)");
    crate = &Build(R"(
      <node>
        <node name="floor" pos="0 4"><BoxCollider size="20 4" offset="0 2"/></node>
        <node pos="-4.5 0"><BoxCollider size="4 40"/></node>
        <node pos="4.5 0"><BoxCollider size="4 40"/></node>
        <node name="spawn" pos="0.1 -2.9"/>
      </node>)");
  }

  Ball& Drop(Vec2 position, float radius) {
    Node& node = Instantiate("Ball", crate->Find("spawn"));
    node.transform().SetPosition(position);
    node.transform().localScale = {radius, radius};
    return *node.Get<Ball>();
  }

  // Small balls are pulled harder, as the game's are.
  std::vector<Ball*> SettledPile(int count) {
    RandomSource random(7);
    std::vector<Ball*> pile;
    for (int i = 0; i < count; ++i) {
      const float radius = random.Range(0.22f, 0.45f);
      pile.push_back(&Drop({random.Range(-2.0f, 2.0f), -6}, radius));
      pile.back()->body().SetGravityScale(1 / radius);
      RunFrames(15);
    }
    for (int second = 0; second < 120 && !Physics::IsAtRest(); ++second) RunSeconds(1);
    return pile;
  }

  static std::vector<Vec2> Positions(const std::vector<Ball*>& pile) {
    std::vector<Vec2> positions;
    for (const Ball* ball : pile) positions.push_back(ball->Position());
    return positions;
  }

  Node* crate = nullptr;
};

TEST_F(PhysicsTest, ABallFallsTowardsGreaterYAndReportsItsContactEvenAsleep) {
  Ball& ball = Drop({1, 0}, 0.5f);
  ball.body().SetGravityScale(2);
  RunSeconds(0.25);
  EXPECT_NEAR(ball.body().Velocity().y, 9.81 / 2, 0.01);
  EXPECT_EQ(ball.begins, 0);

  RunSeconds(3);
  EXPECT_NEAR(Distance(ball.Position(), {1, kFloorY - 0.5f}), 0, kSink);
  EXPECT_EQ(ball.points, 1);
  EXPECT_TRUE(Physics::IsAtRest());
  ball.begins = ball.stays = 0;
  RunFrames(10);
  EXPECT_EQ(ball.begins, 0);
  EXPECT_EQ(ball.stays, 10);
}

TEST_F(PhysicsTest, BodiesFollowTheirNodesPlaceAndScale) {
  Ball& ball = Drop({0, 3}, 0.5f);
  RunSeconds(3);
  ball.transform().localScale = {1, 1};
  RunSeconds(3);
  EXPECT_NEAR(ball.Position().y, kFloorY - 1, kSink);
  EXPECT_EQ(ball.node().Get<Collider>()->Bounds().size, (Vec2{2, 2}));

  crate->Find("floor")->transform().SetPosition({0, 6});
  RunSeconds(3);
  EXPECT_NEAR(ball.Position().y, 5, kSink);

  ball.transform().SetPosition({kWallX - 0.6f, 0});  // Partly inside the wall.
  RunSeconds(3);
  EXPECT_NEAR(Distance(ball.Position(), {kWallX - 1, 5}), 0, kSink);
}

TEST_F(PhysicsTest, AHeldBallNeitherFallsNorTouches) {
  Ball& held = Drop({0, 2}, 0.5f);
  held.SetReleased(false);
  Ball& passing = Drop({0, 0}, 0.5f);
  RunSeconds(2);
  EXPECT_NEAR(held.Position().y, 2, 1e-5);
  EXPECT_NEAR(passing.Position().y, kFloorY - 0.5f, kSink);
  EXPECT_EQ(held.begins, 0);
  EXPECT_TRUE(held.node().Get<Collider>()->Bounds().IsEmpty());

  held.SetReleased(true);
  held.body().SetAngularVelocity(90);
  RunFrames(6);
  EXPECT_GT(held.Position().y, 2.04f);
  EXPECT_NEAR(held.transform().Rotation(), 9, 0.5);
}

TEST_F(PhysicsTest, LockedBallsTouchEachOtherAndCarryOthersUntilUnlocked) {
  Ball& left = Drop({-0.4f, 0}, 0.5f);
  Ball& right = Drop({0.4f, 0}, 0.5f);
  left.body().SetLocked(true);
  right.body().SetLocked(true);
  const Vec2 place = left.Position();
  RunFrames(2);
  EXPECT_EQ(left.begins, 1);
  EXPECT_EQ(right.stays, 1);

  Ball& load = Drop({0, -3}, 1);
  RunSeconds(5);
  EXPECT_EQ(left.Position(), place);
  EXPECT_EQ(left.transform().Rotation(), 0);
  EXPECT_NEAR(Distance(load.Position(), place), 1.5, 2 * kSink);

  left.body().SetLocked(false);
  RunSeconds(5);
  EXPECT_NEAR(left.Position().y, kFloorY - 0.5f, kSink);
}

TEST_F(PhysicsTest, AFastBallNeverPassesThroughAnother) {
  for (const float speed : {15, 25, 40, 70, 110}) {
    Ball& still = Drop({0, 0}, 0.22f);
    still.body().SetGravityScale(0);
    Ball& fast = Drop({0, -2.7f}, 0.22f);
    fast.body().SetVelocity({0, speed});
    RunSeconds(1);
    EXPECT_LT(fast.Position().y, still.Position().y) << speed;
    EXPECT_LT(still.Position().y, kFloorY) << speed;
    crate->Find("spawn")->DestroyChildren();
  }
}

TEST_F(PhysicsTest, AChangeOfASharedMaterialReachesItsBodies) {
  Ball& ball = Drop({0, 0}, 0.5f);
  RunFrames();
  Drop({2, 3}, 0.2f).body().Material()->bounciness = 0.9f;
  RunSeconds(1);
  EXPECT_LT(ball.body().Velocity().y, -4);
}

TEST_F(PhysicsTest, BallsMayBeDestroyedAndMadeInsideAContact) {
  int meetings = 0;
  Ball* merged = nullptr;
  for (const float x : {-0.4f, 0.4f}) {
    Ball& ball = Drop({x, 3}, 0.5f);
    ball.onMeeting = [&, self = &ball](Node& other) {
      ++meetings;
      other.Destroy();
      self->node().Destroy();
      merged = &Drop({0, 3}, 0.7f);
    };
  }
  RunSeconds(2);
  ASSERT_EQ(meetings, 1);
  EXPECT_NEAR(merged->Position().y, kFloorY - 0.7f, kSink);
}

TEST_F(PhysicsTest, ASleeperWakesHoweverItsSupportGoes) {
  const std::function<void(Ball&)> removals[] = {
      [](Ball& ball) { ball.node().Destroy(); },
      [](Ball& ball) { ball.node().SetActive(false); },
      [](Ball& ball) { ball.SetReleased(false); },
      [](Ball& ball) {
        ball.transform().SetPosition({2, 3});
      },
  };
  for (const auto& remove : removals) {
    Ball& support = Drop({0, 3.5f}, 0.5f);
    Ball& top = Drop({0, 2.5f}, 0.5f);
    RunSeconds(2);
    ASSERT_TRUE(Physics::IsAtRest());
    remove(support);
    RunSeconds(2);
    EXPECT_NEAR(top.Position().y, kFloorY - 0.5f, kSink);
    crate->Find("spawn")->DestroyChildren();
  }
}

TEST_F(PhysicsTest, AFullCrateComesToRestAndResumesCalmlyAfterAPause) {
  const auto pile = SettledPile(80);
  ASSERT_TRUE(Physics::IsAtRest());
  const auto before = Positions(pile);
  for (const Vec2 position : before) {
    EXPECT_LT(std::abs(position.x), kWallX);
    EXPECT_LT(position.y, kFloorY);
  }

  for (const Ball* ball : pile) ball->SetReleased(false);
  RunSeconds(1);
  for (const Ball* ball : pile) ball->SetReleased(true);
  float stray = 0;
  for (int frame = 0; frame < 180; ++frame) {
    RunFrames();
    for (std::size_t i = 0; i < pile.size(); ++i) {
      stray = std::max(stray, Distance(pile[i]->Position(), before[i]));
    }
  }
  EXPECT_LT(stray, 0.01f);
}

TEST_F(PhysicsTest, TheSameDropsGiveTheSamePile) {
  const auto first = Positions(SettledPile(25));
  Restart();
  BuildCrate();
  EXPECT_EQ(Positions(SettledPile(25)), first);
}

}  // namespace
}  // namespace kalvora
