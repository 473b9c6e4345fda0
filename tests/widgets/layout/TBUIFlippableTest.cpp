// Mirroring a UI graphic about its rectangle's centre, on the mesh the
// graphic builds.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "widgets/layout/TBUIFlippable.h"

namespace Tamber {
namespace {

class FlippableTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* go = engine::GameObject::CreateUI("Arrow");
    rt = static_cast<engine::RectTransform*>(go->transform());
    // Off-centre pivot: the rectangle is (-20, -10) .. (80, 40), centre (30, 15).
    rt->SetSizeDelta({100, 50});
    // An off-centre pivot keeps the two possible mirror axes apart; with a centred pivot, flipping
    // about the pivot would pass as well.
    rt->SetPivot({0.2f, 0.2f});
    image = go->AddComponent<engine::Image>();
    flip = go->AddComponent<TBUIFlippable>();
  }
  // Asks the image for its mesh on every call, so flags changed between two calls show up in the
  // result.
  std::vector<engine::Vec2> Positions() {
    std::vector<engine::Vec2> out;
    for (const engine::UIVertex& v : image->GetMesh(rt->rect()).vertices) out.push_back(v.position);
    return out;
  }

  engine::RectTransform* rt = nullptr;
  engine::Image* image = nullptr;
  TBUIFlippable* flip = nullptr;
};

TEST_F(FlippableTest, MirrorsAboutTheRectangleCentre) {
  const std::vector<engine::Vec2> plain = Positions();
  // Without vertices the loops below would check nothing and still pass.
  ASSERT_FALSE(plain.empty());

  flip->SetHorizontal(true);
  std::vector<engine::Vec2> h = Positions();
  ASSERT_EQ(h.size(), plain.size());
  for (size_t i = 0; i < h.size(); ++i) {
    // Mirroring about x = 30 maps x to 2 * 30 - x, so the left edge -20 lands on 80. About the
    // pivot it would be -x, which is 20.
    EXPECT_FLOAT_EQ(h[i].x, 60 - plain[i].x);
    EXPECT_FLOAT_EQ(h[i].y, plain[i].y);
  }

  // Horizontal is cleared first so that x must come back unchanged while only y is mirrored.
  flip->SetHorizontal(false);
  flip->SetVertical(true);
  std::vector<engine::Vec2> v = Positions();
  for (size_t i = 0; i < v.size(); ++i) {
    EXPECT_FLOAT_EQ(v[i].x, plain[i].x);
    // The centre is at y = 15, so the bottom edge -10 becomes 30 + 10 = 40.
    EXPECT_FLOAT_EQ(v[i].y, 30 - plain[i].y);
  }
}

TEST_F(FlippableTest, BothFlagsTurnTheGraphicHalfWayRound) {
  const std::vector<engine::Vec2> plain = Positions();
  // Taken before either flag is set, as the reference for the texture coordinates.
  const auto uvs = image->GetMesh(rt->rect()).vertices;
  flip->SetHorizontal(true);
  flip->SetVertical(true);
  const auto turned = image->GetMesh(rt->rect()).vertices;
  for (size_t i = 0; i < turned.size(); ++i) {
    // A half turn about (30, 15): p -> 2c - p; texture coordinates stay.
    EXPECT_FLOAT_EQ(turned[i].position.x, 60 - plain[i].x);
    EXPECT_FLOAT_EQ(turned[i].position.y, 30 - plain[i].y);
    EXPECT_EQ(turned[i].uv, uvs[i].uv);
  }
  // Clearing both flags must give back exactly the first positions, which shows that flips do not
  // accumulate in the mesh.
  flip->SetHorizontal(false);
  flip->SetVertical(false);
  EXPECT_EQ(Positions(), plain);
}

}  // namespace
}  // namespace Tamber
