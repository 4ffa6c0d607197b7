/*
 * Builds meshes with MeshBuilder's shape calls and compares them with numbers worked out by hand:
 * volumes, anchor positions, colours and triangle counts. The table of solids is crossed with a
 * table of frames, and the remaining tests each take one rule of the builder. A builder collects
 * triangles under its current frame and colour until finish() hands them over as a MeshData and
 * leaves it empty, so some tests use one builder twice. MeshChecks then judges the finished mesh
 * without asking the builder anything.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

#include "MeshChecks.h"
#include "platform/render/artkit/MeshBuilder.h"

namespace bs {
namespace {

constexpr double kPi = std::numbers::pi;

// A regular polygon inscribed in a circle has the area sides / 2 * r * r * sin(2 pi / sides).
// Eight sides of radius 1 and height 2 give 5.657, where a true cylinder has 6.283, so the tight
// tolerances below work only against the polygon's volume.
double prismOfPolygon(int sides, double radius, double height) {
  return 0.5 * sides * radius * radius * std::sin(2 * kPi / sides) * height;
}

struct Solid {
  const char* name;
  double volume;     // in the untransformed frame
  // A fraction of the expected volume, so it grows with the frame's volume factor.
  double tolerance;  // relative
  std::function<void(MeshBuilder&)> build;
};

std::vector<Solid> solids() {
  // The L covers 3 * 1 + 1 * 2 = 5, and both extrusions are 2 high, hence 10. The points run
  // counterclockwise here and clockwise in the reversed copy; both must come out facing outward.
  // The lambdas copy the lists because they outlive this function.
  const std::vector<Vector2> lShape = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
  std::vector<Vector2> lReversed(lShape.rbegin(), lShape.rend());
  using B = MeshBuilder&;
  // Expected volumes by formula: the pyramid is 4 * 3 / 3 = 4, the frustum 3 / 3 * (4 + 1 + 2) =
  // 7, the roof half of its 2 * 3 * 4 block, and the slanted rod is sqrt(4 + 9 + 1) long. The
  // icosphere and dome are measured against the round shape, which flat facets cut short, so they
  // get 5 and 8 percent.
  return {
      {"box", 24.0, 1e-5, [](B b) { b.box({1, 2, 3}, {2, 3, 4}); }},
      {"pyramid", 4.0, 1e-5, [](B b) { b.taperedBox({0, 0, 0}, {2, 2}, {0, 0}, 3); }},
      {"frustum", 7.0, 1e-5, [](B b) { b.taperedBox({0, 0, 0}, {2, 2}, {1, 1}, 3); }},
      {"roof", 12.0, 1e-5, [](B b) { b.prism({0, 1, 0}, {2, 3, 4}); }},
      {"cylinder", prismOfPolygon(8, 1, 2), 1e-5, [](B b) { b.cylinder({0, 0, 0}, 1, 1, 2, 8); }},
      {"cone", prismOfPolygon(6, 1, 3) / 3, 1e-5, [](B b) { b.cone({0, 0, 0}, 1, 3, 6); }},
      {"inverted cone", prismOfPolygon(6, 1, 3) / 3, 1e-5, [](B b) { b.cylinder({0, 0, 0}, 0, 1, 3, 6); }},
      {"rod", prismOfPolygon(8, 0.5, 4), 1e-4, [](B b) { b.rod({1, 2, 3}, {1, 2, 7}, 0.5f, 8); }},
      {"slanted rod", prismOfPolygon(6, 0.5, std::sqrt(14.0)), 1e-4,
       [](B b) { b.rod({0, 0, 0}, {2, 3, -1}, 0.5f, 6); }},
      {"icosphere", 4.0 / 3.0 * kPi, 0.05, [](B b) { b.icosphere({0, 0, 0}, 1, 2); }},
      {"dome", 2.0 / 3.0 * kPi, 0.08, [](B b) { b.dome({0, 0, 0}, 1, 2); }},
      {"L extrusion", 10.0, 1e-5, [lShape](B b) { b.extrude(lShape, 0, 2); }},
      {"L extrusion wound the other way", 10.0, 1e-5, [lReversed](B b) { b.extrude(lReversed, -1, 1); }},
  };
}

struct Frame {
  const char* name;
  std::function<void(MeshBuilder&)> apply;
  // The size of the product of the scale factors without its sign: -1 * 2 * 1 doubles the volume,
  // while moving and turning leave it alone.
  double volumeFactor;
};

// The mirrored frames matter most: a reflection reverses the winding of a triangle, so a builder
// that didn't turn it back would produce a negative signed volume.
const Frame kFrames[] = {
    {"as built", [](MeshBuilder&) {}, 1.0},
    {"mirrored", [](MeshBuilder& b) { b.scale({-1, 1, 1}); }, 1.0},
    {"turned and moved", [](MeshBuilder& b) { b.translate({5, -2, 7}); b.rotate(30, 45, 10); }, 1.0},
    {"stretched and mirrored", [](MeshBuilder& b) { b.scale({-1, 2, 1}); }, 2.0},
};

// Every solid, in every frame: closed, wound outward, of the right size.
TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardInAnyFrame) {
  for (const Solid& solid : solids()) {
    for (const Frame& frame : kFrames) {
      MeshBuilder b("solid");
      // The frame has to be set before building, since it affects only what is added afterwards.
      frame.apply(b);
      solid.build(b);
      MeshData mesh = b.finish();
      SCOPED_TRACE(std::string(solid.name) + ", " + frame.name);
      EXPECT_EQ(MeshChecks::firstFault(mesh), "");
      // Checked along with the volume because signedVolume is independent of the mesh's position
      // only for a closed surface.
      EXPECT_EQ(MeshChecks::openEdges(mesh), 0u);
      double expected = solid.volume * frame.volumeFactor;
      EXPECT_NEAR(MeshChecks::signedVolume(mesh), expected, expected * solid.tolerance);
    }
  }
}

TEST(MeshBuilder, DropsFacesTooSmallOrBrokenToSee) {
  MeshBuilder b("junk");
  b.triangle({0, 0, 0}, {1, 0, 0}, {2, 0, 0});  // collinear
  // Legs of 1e-4 give an area of 5e-9, well under the 1e-7 that MeshChecks::firstFault accepts.
  b.triangle({0, 0, 0}, {1e-4f, 0, 0}, {0, 1e-4f, 0});
  float nan = std::numeric_limits<float>::quiet_NaN();
  // Comparisons with NaN are false, so a plain "area below the limit" test would let this triangle
  // through.
  b.triangle({nan, 0, 0}, {1, 0, 0}, {0, 1, 0});
  b.quad({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0});
  b.cone({0, 0, 0}, 0, 0, 5);
  // Equal ends leave the rod without a direction to build around.
  b.rod({1, 1, 1}, {1, 1, 1}, 0.5f, 6);
  EXPECT_EQ(b.triangleCount(), 0u);
  // A sound triangle still counts after all the refused ones, so the zero above isn't just a
  // builder that takes nothing.
  b.triangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
  EXPECT_EQ(b.triangleCount(), 1u);
}

// A flat quad can share four vertices because one normal fits both triangles. A bent one needs a
// normal for each half, hence two sets of three.
TEST(MeshBuilder, PlanarQuadIsOneFaceAndBentQuadIsTwo) {
  MeshBuilder b("quads");
  b.quad({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0});
  MeshData flat = b.finish();
  EXPECT_EQ(flat.vertices.size(), 4u);
  EXPECT_EQ(flat.triangleCount(), 2u);
  // Lifting one corner by 0.5 folds the quad so that the normals of its halves have a dot product
  // of about 0.8, too far apart to share under the 0.98 that firstFault demands. The count of 6
  // rather than 10 also shows that finish() emptied the builder.
  b.quad({0, 0, 0}, {0, 1, 0}, {1, 1, 0.5f}, {1, 0, 0});
  MeshData bent = b.finish();
  EXPECT_EQ(bent.vertices.size(), 6u);
  EXPECT_EQ(MeshChecks::firstFault(bent), "");
}

TEST(MeshBuilder, FramesNestAndScopesRestoreFrameAndColour) {
  MeshBuilder b("frames");
  b.setColor({1, 0, 0});
  {
    // The scope object puts back frame and colour when it is destroyed, so it must be held in a
    // named variable until the end of the block.
    auto outer = b.scope();
    b.translate({1, 0, 0});
    b.rotate(0, 90, 0);  // clockwise seen from above: local +z points along +x
    b.setColor({0, 1, 0});
    // The newest transform acts on a point first: (0, 0, 1) turns to (1, 0, 0) and then moves to
    // (2, 0, 0). The direction is turned but not moved.
    b.anchor("turned", {0, 0, 1}, Vector3::forward());
    {
      auto inner = b.scope();
      b.scale({2, 2, 2});
      // Scaled to (0, 2, 2), turned to (2, 2, 0), moved to (3, 2, 0).
      b.anchor("scaled", {0, 1, 1});
    }
    // Lands on (2, 0, 0) again; had the scale leaked out of the inner scope it would be (3, 0, 0).
    b.anchor("after inner", {0, 0, 1});
  }
  b.anchor("home", {0, 0, 0});
  // Built after the outer scope has closed, so its vertices must be red and not the scope's green.
  b.box({0, 0, 0}, {1, 1, 1});
  MeshData mesh = b.finish();

  auto near = [](Vector3 a, Vector3 e) { return Vector3::distance(a, e) < 1e-5f; };
  EXPECT_TRUE(near(mesh.anchor("turned")->position, {2, 0, 0})) << mesh.anchor("turned")->position;
  EXPECT_TRUE(near(mesh.anchor("turned")->direction, {1, 0, 0}));
  EXPECT_TRUE(near(mesh.anchor("scaled")->position, {3, 2, 0})) << mesh.anchor("scaled")->position;
  EXPECT_TRUE(near(mesh.anchor("after inner")->position, {2, 0, 0}));
  EXPECT_TRUE(near(mesh.anchor("home")->position, {0, 0, 0}));
  for (const MeshVertex& v : mesh.vertices) EXPECT_EQ(v.color, Color(1, 0, 0));
  EXPECT_FALSE(mesh.anchor("missing").has_value());
}

TEST(MeshBuilder, DoubleSidedSurfacesHaveATwinFacingAway) {
  MeshBuilder b("cloth");
  b.doubleSidedQuad({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0});
  MeshData mesh = b.finish();
  ASSERT_EQ(mesh.triangleCount(), 4u);
  EXPECT_EQ(MeshChecks::firstFault(mesh), "");
  float front = 0, back = 0;
  for (const MeshVertex& v : mesh.vertices) {
    // Both sides are moved off the quad's own plane at z = 0, which is why the distance is
    // compared without its sign.
    EXPECT_NEAR(std::fabs(v.position.z), MeshBuilder::kSideOffset, 1e-6f);
    // Each side is pushed toward the way it faces, so neither hides the other.
    EXPECT_GT(v.position.z * v.normal.z, 0.0f);
    (v.normal.z > 0 ? front : back) += 1;
  }
  EXPECT_EQ(front, back);
}

TEST(MeshBuilder, SailHangsFromItsYardAndBillowsForward) {
  MeshBuilder b("sail");
  const Color stripes[] = {{1, 1, 1}, {0, 0, 1}};
  b.sail(4, 5, 3, 0.8f, 4, 3, stripes);
  MeshData mesh = b.finish();
  EXPECT_EQ(MeshChecks::firstFault(mesh), "");
  // The head hangs at y = 0, and the offset between the cloth's two sides may lift it by at most
  // kSideOffset.
  EXPECT_LE(mesh.bounds.max.y, MeshBuilder::kSideOffset + 1e-5f);
  EXPECT_GE(mesh.bounds.max.y, -1e-5f);
  EXPECT_NEAR(mesh.bounds.min.y, -3.0f, 1e-2f);
  EXPECT_NEAR(mesh.bounds.size().x, 5.0f, 1e-2f);
  EXPECT_GT(mesh.bounds.max.z, 0.5f);
  EXPECT_LT(mesh.bounds.min.z, 0.01f);
  // Columns alternate: the leftmost white, the next blue.
  for (const MeshVertex& v : mesh.vertices) {
    // Only the lowest half unit of the cloth is looked at, and the strip between x = -1.5 and -1.0
    // is left out because neighbouring columns meet there.
    if (v.position.x < -1.5f && v.position.y < -2.5f) {
      EXPECT_EQ(v.color, Color(1, 1, 1));
    } else if (v.position.x > -1.0f && v.position.x < -0.3f && v.position.y < -2.5f) {
      EXPECT_EQ(v.color, Color(0, 0, 1));
    }
  }
}

TEST(MeshBuilder, FlagTakesItsPatternAcrossTheCloth) {
  MeshBuilder b("flag");
  // The pattern receives fractions of the cloth, not lengths: on a flag 3 long and 2 high, along =
  // 0.5 is z = 1.5 and up = 0.5 is y = 1.
  b.flag(3, 2, 6, 4, [](float along, float up) {
    return along < 0.5f ? Color{1, 0, 0} : Color{0, 0, up > 0.5f ? 1.0f : 0.0f};
  });
  MeshData mesh = b.finish();
  EXPECT_EQ(MeshChecks::firstFault(mesh), "");
  EXPECT_NEAR(mesh.bounds.size().z, 3.0f, 1e-4f);
  EXPECT_NEAR(mesh.bounds.size().y, 2.0f, 1e-4f);
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    // The middle of a triangle lies inside one cell of the pattern, whereas a corner may sit on
    // the border of two colours. Triangles with a middle between z = 1.4 and 1.6 aren't judged.
    Vector3 middle = (mesh.vertices[mesh.indices[t]].position + mesh.vertices[mesh.indices[t + 1]].position +
                      mesh.vertices[mesh.indices[t + 2]].position) *
                     (1.0f / 3.0f);
    Color c = mesh.vertices[mesh.indices[t]].color;
    if (middle.z < 1.4f) {
      EXPECT_EQ(c, Color(1, 0, 0)) << middle;
    } else if (middle.z > 1.6f) {
      EXPECT_EQ(c.b, middle.y > 1.0f ? 1.0f : 0.0f) << middle;
    }
  }
}

TEST(MeshBuilder, AppendKeepsFacesOutwardAndCarriesAnchorsThrough) {
  MeshBuilder part("part");
  part.box({0, 0.5f, 0}, {1, 1, 2});
  part.anchor("tip", {0, 0, 1}, Vector3::forward());
  MeshData piece = part.finish();

  MeshBuilder whole("whole");
  whole.append(piece, "left_");
  whole.translate({4, 0, 0});
  // Scaling by -1, 1 and 3 triples the second copy's volume from 2 to 6 and mirrors it. The first
  // copy was appended before this and keeps its size.
  whole.scale({-1, 1, 3});
  whole.append(piece, "right_");
  MeshData mesh = whole.finish();
  EXPECT_EQ(MeshChecks::firstFault(mesh), "");
  EXPECT_EQ(MeshChecks::openEdges(mesh), 0u);
  EXPECT_NEAR(MeshChecks::signedVolume(mesh), 2.0 + 6.0, 1e-4);
  ASSERT_TRUE(mesh.anchor("right_tip"));
  // The tip goes from (0, 0, 1) to (0, 0, 3) by the scale, then to (4, 0, 3). Its direction is
  // stretched as well but must come back with length 1.
  EXPECT_EQ(mesh.anchor("right_tip")->position, Vector3(4, 0, 3));
  EXPECT_EQ(mesh.anchor("right_tip")->direction, Vector3(0, 0, 1));
  EXPECT_EQ(mesh.anchorsWithPrefix("left_").size(), 1u);
}

TEST(MeshBuilder, SelfCrossingOutlineEndsWithoutHanging) {
  MeshBuilder b("bow tie");
  // The two lobes of this outline cancel to a signed area of zero, so it has no winding to go by.
  // The test asks only that extrude returns and that whatever it added is sound, not that the
  // result is closed.
  const std::vector<Vector2> crossing = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};
  b.extrude(crossing, 0, 1);
  MeshData mesh = b.finish();
  EXPECT_EQ(MeshChecks::firstFault(mesh), "");
  const std::vector<Vector2> tooFew = {{0, 0}, {1, 0}};
  b.extrude(tooFew, 0, 1);
  b.extrude(crossing, 1, 1);  // no height
  // The earlier finish() emptied the builder, so this zero covers just the two refused outlines
  // above.
  EXPECT_EQ(b.triangleCount(), 0u);
}

TEST(MeshBuilder, RoughSpheresRepeatForASeedAndDifferAcrossSeeds) {
  auto rough = [](std::uint64_t seed) {
    MeshBuilder b("rock");
    b.icosphere({0, 0, 0}, 2, 1, 0.3f, seed);
    return b.finish();
  };
  EXPECT_EQ(rough(5), rough(5));
  EXPECT_NE(rough(5), rough(6));
  MeshData mesh = rough(5);
  // Triangles meeting at a point must all see it pushed by the same amount; otherwise the
  // roughness would tear the surface along their edges.
  EXPECT_EQ(MeshChecks::openEdges(mesh), 0u);
  EXPECT_GT(MeshChecks::signedVolume(mesh), 0.0);
}

}  // namespace
}  // namespace bs
