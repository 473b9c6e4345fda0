// Point and ray queries of the 2D colliders, following their transforms.

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "support/EngineTest.h"

namespace {

using engine::Vec2;

class ColliderQueryTest : public testsupport::EngineTest {
 protected:
  // Creates an object in the z = 0 plane. The rotation is in degrees about z, and the scale
  // applies to x and y while z stays 1.
  engine::GameObject* Make(const std::string& name, Vec2 pos = {}, float rotation = 0, Vec2 scale = {1, 1}) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({pos.x, pos.y, 0});
    go->transform()->SetLocalEulerAngles({0, 0, rotation});
    go->transform()->SetLocalScale({scale.x, scale.y, 1});
    return go;
  }
};

// One row of a point test; name is printed when the row fails, to tell the rows apart.
struct PointCase {
  const char* name;
  Vec2 point;
  bool inside;
};

// A 2 x 1 box offset by (1, 0), on an object at (10, 0) rotated 90 degrees
// and scaled 2: it covers x in [9, 11], y in [0, 4] in the world.
TEST_F(ColliderQueryTest, BoxFollowsOffsetRotationAndScale) {
  auto* box = Make("Box", {10, 0}, 90, {2, 2})->AddComponent<engine::BoxCollider2D>();
  box->SetSize({2, 1});
  // The offset is in local units and is scaled and rotated along with the box. Local x runs from 0
  // to 2 and y from -0.5 to 0.5; scaling gives 0 to 4 and -1 to 1; the 90 degree turn then maps x
  // onto world y and y onto world x around 10.
  box->SetOffset({1, 0});
  // The edge cases lie 0.1 to either side of an edge. The last point would be inside if the
  // rotation were ignored, since the box would then cover x from 10 to 14.
  const PointCase cases[] = {{"centre", {10, 2}, true},         {"near top", {10, 3.9f}, true},
                             {"past top", {10, 4.1f}, false},   {"below", {10, -0.1f}, false},
                             {"left edge", {9.1f, 2}, true},    {"past left", {8.9f, 2}, false},
                             {"past right", {11.1f, 2}, false}, {"unrotated spot", {12, 0}, false}};
  for (const PointCase& c : cases) EXPECT_EQ(box->OverlapPoint(c.point), c.inside) << c.name;
}

TEST_F(ColliderQueryTest, CircleRadiusScalesWithTheLargerAxis) {
  // Uneven scale does not turn the circle into an ellipse: the radius is 1 * max(1, 3) = 3, so it
  // also reaches 3 along x, where the scale is 1.
  auto* circle = Make("Circle", {0, 0}, 0, {1, 3})->AddComponent<engine::CircleCollider2D>();
  circle->SetRadius(1);
  EXPECT_TRUE(circle->OverlapPoint({2.9f, 0}));  // radius 3 on both axes
  EXPECT_FALSE(circle->OverlapPoint({3.1f, 0}));
  EXPECT_TRUE(circle->OverlapPoint({0, -2.9f}));
}

TEST_F(ColliderQueryTest, ConcavePolygonExcludesItsNotch) {
  // An L: the square (0,0)-(2,2) without its upper-right quarter.
  auto* poly = Make("L")->AddComponent<engine::PolygonCollider2D>();
  // The corner at (1, 1) points inwards. The point (1.5, 1.5) tested below lies inside the
  // bounding box but in the missing quarter, so a test of the bounds alone would accept it.
  poly->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  EXPECT_TRUE(poly->OverlapPoint({0.5f, 1.5f}));
  EXPECT_TRUE(poly->OverlapPoint({1.5f, 0.5f}));
  EXPECT_FALSE(poly->OverlapPoint({1.5f, 1.5f}));
  // The point checked next lies exactly on this segment and still must not hit, as two points
  // enclose no area.
  poly->SetPoints({{0, 0}, {1, 0}});  // degenerate: hits nothing
  EXPECT_FALSE(poly->OverlapPoint({0.5f, 0}));
}

TEST_F(ColliderQueryTest, OverlapPointAllIsInEnableOrderAndHonoursMasksAndTriggers) {
  // With their default sizes A and B both cover the origin, while C at (5, 5) does not and must
  // stay out of the results.
  auto* a = Make("A")->AddComponent<engine::BoxCollider2D>();
  auto* b = Make("B")->AddComponent<engine::CircleCollider2D>();
  auto* c = Make("C", {5, 5})->AddComponent<engine::BoxCollider2D>();
  b->gameObject()->SetLayer(3);
  a->SetIsTrigger(true);
  std::vector<engine::Collider2D*> out;
  EXPECT_EQ(engine::Physics2D::OverlapPointAll({0, 0}, out), 2);
  EXPECT_EQ(out, (std::vector<engine::Collider2D*>{a, b}));
  // The mask has one bit per layer, so 1 << 3 selects layer 3, where B is. The output list is
  // replaced and not appended to: otherwise front() would still be A.
  EXPECT_EQ(engine::Physics2D::OverlapPointAll({0, 0}, out, 1 << 3), 1);
  EXPECT_EQ(out.front(), b);
  // A is a trigger and drops out, which leaves B as the single hit.
  engine::Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({0, 0}), b);
  // Switched back on so that A counts again. With B disabled below, A is then the one collider
  // found.
  engine::Physics2D::SetQueriesHitTriggers(true);
  b->SetEnabled(false);
  EXPECT_EQ(engine::Physics2D::OverlapPointAll({0, 0}).size(), 1u);
  (void)c;
}

TEST_F(ColliderQueryTest, RaycastAllReturnsHitsNearestFirstWithPointsAndNormals) {
  Make("Far", {6, 0})->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
  Make("Near", {2, 0})->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
  Make("Off", {4, 5})->AddComponent<engine::BoxCollider2D>();
  std::vector<engine::RaycastHit2D> hits;
  // The direction has length 2, yet distances are in world units and not multiples of it. Near is
  // met at 2 - 0.5 = 1.5 and Far at 6 - 1 = 5, and the fraction is distance over maximum: 5 / 100
  // = 0.05.
  ASSERT_EQ(engine::Physics2D::RaycastAll({0, 0}, {2, 0}, hits, 100), 2);
  EXPECT_EQ(hits[0].collider->gameObject()->name(), "Near");
  EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f);
  EXPECT_NEAR(hits[0].normal.x, -1, 1e-4f);
  EXPECT_EQ(hits[1].collider->gameObject()->name(), "Far");
  EXPECT_NEAR(hits[1].point.x, 5, 1e-4f);
  EXPECT_NEAR(hits[1].normal.x, -1, 1e-4f);
  EXPECT_NEAR(hits[1].fraction, 0.05f, 1e-4f);
  // With a limit of 3, Near at 1.5 is still reached and Far at 5 is not.
  EXPECT_EQ(engine::Physics2D::RaycastAll({0, 0}, {1, 0}, hits, 3), 1);  // distance limits
  // The ray starts in the middle of Far, which counts as a hit at distance 0.
  const engine::RaycastHit2D inside = engine::Physics2D::Raycast({6, 0}, {0, 1});
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside.distance, 0);
  // A zero direction gives no hit, even with colliders in the scene.
  EXPECT_FALSE(engine::Physics2D::Raycast({0, 0}, {0, 0}));
}

TEST_F(ColliderQueryTest, RayIntersectionsThroughPlanesAreNearestFirstAndBounded) {
  auto at = [&](const char* name, float z) {
    engine::GameObject* go = Make(name);
    // Make places the object at z = 0, so the depth is set afterwards.
    go->transform()->SetPosition({0, 0, z});
    go->AddComponent<engine::BoxCollider2D>();
  };
  at("Back", 8);
  at("Front", 2);
  at("Behind", -3);
  std::vector<engine::RaycastHit2D> hits;
  // The ray starts at z = -1 and runs along +z, so an object at z is met at distance z + 1: 3 for
  // Front and 9 for Back. Behind, at z = -3, lies behind the origin and is not reported.
  const engine::Ray ray{{0, 0, -1}, {0, 0, 1}};
  ASSERT_EQ(engine::Physics2D::GetRayIntersectionAll(ray, hits, 20), 2);
  EXPECT_EQ(hits[0].collider->gameObject()->name(), "Front");
  EXPECT_FLOAT_EQ(hits[0].distance, 3);
  EXPECT_EQ(hits[1].collider->gameObject()->name(), "Back");
  // A limit of 5 keeps Front at 3 and drops Back at 9.
  EXPECT_EQ(engine::Physics2D::GetRayIntersectionAll(ray, hits, 5), 1);
  // At x = 3 the ray passes the boxes, which reach 0.5 from the axis. A miss is a result whose
  // collider is null.
  EXPECT_EQ(engine::Physics2D::GetRayIntersection({{3, 0, -1}, {0, 0, 1}}).collider, nullptr);
}

TEST_F(ColliderQueryTest, ShapeOverlapTable) {
  auto* box = Make("Box")->AddComponent<engine::BoxCollider2D>();                      // [-0.5, 0.5]^2
  auto* circle = Make("Circle", {1.2f, 0})->AddComponent<engine::CircleCollider2D>();  // r 0.5
  auto* tri = Make("Tri", {3, 3})->AddComponent<engine::PolygonCollider2D>();
  tri->SetPoints({{0, 0}, {1, 0}, {0, 1}});
  EXPECT_FALSE(engine::Collider2D::Overlap(*box, *circle));
  // The circle's left edge moves from 1.2 - 0.5 = 0.7, clear of the box edge at 0.5, to 0.9 - 0.5
  // = 0.4, inside it.
  circle->transform()->SetPosition({0.9f, 0, 0});
  EXPECT_TRUE(engine::Collider2D::Overlap(*box, *circle));
  EXPECT_FALSE(engine::Collider2D::Overlap(*box, *tri));
  tri->transform()->SetPosition({0.4f, 0.4f, 0});  // corner pokes into the box
  EXPECT_TRUE(engine::Collider2D::Overlap(*box, *tri));
  // A small box fully inside a large one, no edges crossing.
  auto* big = Make("Big", {20, 0})->AddComponent<engine::BoxCollider2D>();
  big->SetSize({10, 10});
  auto* small = Make("Small", {20, 0})->AddComponent<engine::BoxCollider2D>();
  // Comparing edges alone would miss this pair: one box spans 15 to 25 in x, the other 19.5 to
  // 20.5, and they still overlap.
  EXPECT_TRUE(engine::Collider2D::Overlap(*big, *small));
}

}  // namespace
