#include "engine/graphics/particle_system.hpp"

#include "support/engine_test.hpp"

namespace kalvora {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, BurstsEachTimeItIsShownAndDiesOut) {
  Node& node = Build(R"(<node><ParticleSystem burst="12" life="0.2 0.5"/></node>)");
  ParticleSystem& particles = *node.Get<ParticleSystem>();
  RunFrames();
  EXPECT_EQ(particles.ParticleCount(), 12);

  node.SetActive(false);
  node.SetActive(true);
  RunFrames();
  EXPECT_EQ(particles.ParticleCount(), 12);
  RunSeconds(0.5);
  EXPECT_EQ(particles.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, FlowsAtItsRateWithoutTheGamesRandomNumbers) {
  RandomSource untouched = Random();
  Node& node = Build(R"(<node><ParticleSystem rate="25" life="9"/></node>)");
  RunSeconds(2);
  EXPECT_NEAR(node.Get<ParticleSystem>()->ParticleCount(), 50, 1);
  EXPECT_EQ(Random().Value(), untouched.Value());
}

}  // namespace
}  // namespace kalvora
