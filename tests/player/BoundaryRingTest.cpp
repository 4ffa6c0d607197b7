#include <gtest/gtest.h>

#include <cmath>

#include "level/LevelFixture.h"
#include "platform/scene/SceneObject.h"

namespace bs::test {
namespace {

// The sea's edge lays its buoys itself, from its radius: evenly round from north, named in
// order, each turned to its place on the ring.
TEST_F(LevelFixture, TheBoundaryLaysItsRingOfBuoysOnTheWarningRadius) {
  writeTemplate("Buoy", R"({"name": "Buoy"})");
  writeScene("edge", R"({"objects": [{"name": "Boundary", "position": [10, 0, -20], "components": [
      {"type": "Boundary", "warningRadius": 300, "destroyRadius": 400, "buoy": "Buoy", "buoyCount": 12,
       "buoyScale": 2}]}]})");
  load("edge");
  const SceneObject& ring = object("/Boundary");
  ASSERT_EQ(ring.children().size(), 12u);
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    char name[32];
    std::snprintf(name, sizeof name, "/Boundary/Buoy%02d", i);
    const Transform& buoy = object(name).transform();
    Vector3 at = buoy.position() - ring.transform().position();
    EXPECT_NEAR(std::hypot(at.x, at.z), 300.0f, 0.01f);
    // Clockwise from north, as seen from above.
    EXPECT_NEAR(at.x, 300.0f * std::sin(i * 30.0f * 3.14159265f / 180.0f), 0.01f);
    EXPECT_NEAR(at.z, 300.0f * std::cos(i * 30.0f * 3.14159265f / 180.0f), 0.01f);
    EXPECT_NEAR(buoy.eulerAngles().y, 30.0f * i, 0.01f);
    EXPECT_FLOAT_EQ(buoy.localScale().x, 2.0f);
  }
  // Without a template the edge still works, with no ring to see.
  writeScene("bare", R"({"objects": [{"name": "Boundary", "components": [{"type": "Boundary"}]}]})");
  load("bare");
  EXPECT_TRUE(object("/Boundary").children().empty());
}

}  // namespace
}  // namespace bs::test
