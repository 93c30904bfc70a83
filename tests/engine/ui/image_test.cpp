/*
 * Checks the quads an image makes for its sprite, and when it makes them again. Each test shows
 * one image on a 200 by 100 node through ShowImage and then reads mesh(). Area and Bounds boil
 * that mesh down to numbers a test can compare.
 */
#include "engine/ui/image.hpp"

#include "engine/ui/interface_test.hpp"

namespace kalvora {
namespace {

class ImageTest : public InterfaceTest {
 protected:
  Image& ShowImage(std::string_view attributes) {
    Show(fmt::format(R"(<node name="it" size="200 100"><Image sprite="art/ui/circle" {}/></node>)",
                     attributes));
    return Get<Image>("it");
  }
};

float Area(const Mesh& mesh) {
  float area = 0;
  // Half the cross product of the diagonals: a 100 by 100 quad gives 20000 / 2 = 10000.
  // Overlapping quads count twice, which the bounds alone would not show.
  for (const Quad& quad : mesh) {
    const Vec2 a = quad.corners[2].position - quad.corners[0].position;
    const Vec2 b = quad.corners[3].position - quad.corners[1].position;
    area += std::abs(a.x * b.y - a.y * b.x) / 2;
  }
  return area;
}

Rect Bounds(const Mesh& mesh) {
  // Starts from a real corner, since starting at the origin would stretch the bounds to a point
  // the mesh may not reach.
  Rect bounds{mesh.at(0).corners[0].position, {}};
  for (const Quad& quad : mesh) {
    for (const Vertex& corner : quad.corners) {
      bounds = bounds.Including({std::round(corner.position.x), std::round(corner.position.y)});
    }
  }
  return bounds;
}

TEST_F(ImageTest, CoversWhatItsSettingsSay) {
  // In turn: a square fitted into 200 by 100, the whole node, and the left quarter, 50 by 100.
  const struct {
    const char* attributes;
    float area;
    Rect bounds;
  } cases[] = {
      {R"(preserveAspect="true")", 10000, {{-50, -50}, {100, 100}}},
      {R"(uv="-0.25 0 1 1")", 20000, {{-100, -50}, {200, 100}}},
      {R"(filled="true" fillAmount="0.25" border="20")", 5000, {{-100, -50}, {50, 100}}},
  };
  for (const auto& [attributes, area, bounds] : cases) {
    const Mesh& mesh = ShowImage(attributes).mesh();
    EXPECT_NEAR(Area(mesh), area, 0.5) << attributes;
    EXPECT_EQ(Bounds(mesh), bounds) << attributes;
  }
}

class Counter : public MeshEffect {
 public:
  void ModifyMesh(Mesh&) override { ++builds; }
  int builds = 0;
};

TEST_F(ImageTest, BuildsItsMeshOnlyWhenAskedAndAfterAChange) {
  Image& image = ShowImage(R"(filled="true")");
  const Counter& counter = image.node().Add<Counter>();
  RunFrames();
  EXPECT_EQ(counter.builds, 0);

  // The first call builds. A move and a fill amount of 7 must leave that mesh valid for the
  // second.
  image.mesh();
  image.transform().anchoredPosition.x = 10;
  image.SetFillAmount(7);
  image.mesh();
  EXPECT_EQ(counter.builds, 1);

  image.SetNativeSize();
  EXPECT_EQ(Bounds(image.mesh()).size, (Vec2{128, 128}));
  // Nothing filled means no quads at all, so Bounds, which reads the first quad, cannot be used
  // here.
  image.SetFillAmount(0);
  EXPECT_TRUE(image.mesh().empty());
}

}  // namespace
}  // namespace kalvora
