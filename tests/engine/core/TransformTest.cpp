/*
 * Checks transform arithmetic: keeping or changing placement on reparenting, sibling order, and
 * the size and position of UI rectangles from anchors, pivot and size delta. Most expected values
 * are worked out by hand. The last test instead compares two equal rectangle chains, one whose
 * corners were asked for before a change and one asked only after it, so values kept from before
 * the change show up as a difference.
 */
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

// Rotation by 90 degrees goes through sines and cosines and leaves small rounding errors, so exact
// comparison would fail.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

using TransformTest = testsupport::EngineTest;

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
  GameObject* parent = GameObject::Create("P");
  parent->transform()->SetLocalPosition({10, 0, 1});
  parent->transform()->SetLocalEulerAngles({0, 0, 90});
  parent->transform()->SetLocalScale({2, 2, 1});

  GameObject* kept = GameObject::Create("Kept");
  kept->transform()->SetLocalPosition({12, 4, 3});
  // Keeping the world place means undoing the parent's transform. The offset from (10, 0, 1) is
  // (2, 4, 2); turned back by 90 degrees it is (4, -2, 2), and divided by the scale (2, 2, 1) it
  // is (2, -1, 2). Rotation and scale are undone likewise, to -90 and 0.5.
  kept->transform()->SetParent(parent->transform(), true);
  ExpectNear(kept->transform()->position(), {12, 4, 3});
  ExpectNear(kept->transform()->localPosition(), {2, -1, 2});
  EXPECT_NEAR(kept->transform()->localRotation(), -90, 1e-3);
  EXPECT_NEAR(kept->transform()->localScale().x, 0.5f, 1e-4);

  GameObject* local = GameObject::Create("Local");
  local->transform()->SetLocalPosition({1, 0, 0});
  // The local values stay and the world place follows: (1, 0, 0) is scaled to (2, 0, 0), turned to
  // (0, 2, 0) and moved to (10, 2, 1).
  local->transform()->SetParent(parent->transform(), false);
  ExpectNear(local->transform()->localPosition(), {1, 0, 0});
  ExpectNear(local->transform()->position(), {10, 2, 1});

  kept->transform()->SetParent(nullptr, true);
  ExpectNear(kept->transform()->position(), {12, 4, 3});
  EXPECT_EQ(kept->parent(), nullptr);
}

TEST_F(TransformTest, SiblingOrderAndFind) {
  GameObject* root = GameObject::Create("Root");
  for (const char* n : {"a", "b", "c"}) GameObject::Create(n)->transform()->SetParent(root->transform());
  auto* c = root->transform()->Find("c");
  ASSERT_NE(c, nullptr);
  // The order goes from a, b, c to c, a, b, and after the SetAsLastSibling call below to c, b, a.
  c->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0)->name(), "c");
  EXPECT_EQ(root->GetChild(1)->name(), "a");
  root->GetChild(1)->transform()->SetAsLastSibling();
  EXPECT_EQ(root->GetChild(2)->name(), "a");
  EXPECT_EQ(c->GetSiblingIndex(), 0u);
  EXPECT_EQ(root->FindChild("b"), root->GetChild(1));
  EXPECT_EQ(root->FindChild("missing"), nullptr);
}

TEST_F(TransformTest, RectLayoutFollowsAnchorsAndPivot) {
  GameObject* canvas = GameObject::CreateUI("Canvas");
  auto* crt = static_cast<RectTransform*>(canvas->transform());
  crt->SetSizeDelta({400, 800});  // no rect parent: the size is the size delta

  struct Case {
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vec2 expectSize;
    Vec3 expectLocal;
  };
  // Size is the anchor span times the parent's size plus the size delta. In the third row that is
  // 400 - 40 = 360 wide and 0 + 60 = 60 high. Positions count from the middle of the 400 x 800
  // canvas, so the second row's corner (-200, -400) plus (5, 5) gives (-195, -395).
  const Case cases[] = {
      // centred, fixed size
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {100, 50}, {10, 20, 0}},
      // bottom-left corner, pivot bottom-left
      {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {100, 50}, {100, 50}, {-195, -395, 0}},
      // stretched horizontally with 20 px margins, top anchored
      {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-40, 60}, {360, 60}, {0, 390, 0}},
      // full stretch
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {400, 800}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    GameObject* go = GameObject::CreateUI("Item");
    go->transform()->SetParent(canvas->transform(), false);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetAnchoredPosition(c.anchored);
    rt->SetSizeDelta(c.sizeDelta);
    EXPECT_EQ(rt->size(), c.expectSize);
    ExpectNear(rt->localPosition(), c.expectLocal);
  }
}

// A UI chain `depth` deep under a placed root; each level stretches inside
// its parent, so every corner depends on every ancestor.
struct RectChain {
  GameObject* root;
  GameObject* other;  // a second parent for moves
  std::vector<RectTransform*> levels;
};

RectChain MakeRectChain(int depth) {
  RectChain c;
  c.root = GameObject::CreateUI("Root");
  auto* root = static_cast<RectTransform*>(c.root->transform());
  root->SetSizeDelta({800, 600});
  c.other = GameObject::CreateUI("Other");
  c.other->transform()->SetLocalPosition({-50, 20, 0});
  static_cast<RectTransform*>(c.other->transform())->SetSizeDelta({300, 200});
  engine::Transform* parent = root;
  for (int i = 0; i < depth; ++i) {
    GameObject* go = GameObject::CreateUI("Level");
    go->transform()->SetParent(parent, false);
    auto* rt = static_cast<RectTransform*>(go->transform());
    // Nine tenths of the parent less one unit: the first level is 0.9 * 800 - 1 = 719 wide and 539
    // high. Each level takes its size from the one above, so a change near the top reaches the
    // bottom.
    rt->SetAnchors({0.05f, 0.05f}, {0.95f, 0.95f});
    rt->SetSizeDelta({-1, -1});
    c.levels.push_back(rt);
    parent = rt;
  }
  return c;
}

TEST_F(TransformTest, DeepCornersFollowEveryChangeOfAnAncestor) {
  struct Case {
    const char* change;
    // The lambdas capture nothing and find their target through the chain passed in, so the same
    // change can be made to both chains.
    void (*apply)(RectChain& chain);
  };
  const Case cases[] = {
      {"position",
       [](RectChain& c) {
         c.levels[1]->SetLocalPosition({30, -10, 2});
       }},
      {"rotation",
       [](RectChain& c) {
         c.levels[1]->SetLocalEulerAngles({0, 0, 30});
       }},
      {"scale",
       [](RectChain& c) {
         c.root->transform()->SetLocalScale({2, 0.5f, 1});
       }},
      {"anchors",
       [](RectChain& c) {
         c.levels[2]->SetAnchors({0, 0}, {0.5f, 1});
       }},
      {"pivot",
       [](RectChain& c) {
         c.levels[2]->SetPivot({0, 1});
       }},
      {"size",
       [](RectChain& c) {
         c.levels[0]->SetSizeDelta({40, 10});
       }},
      {"anchored position",
       [](RectChain& c) {
         c.levels[3]->SetAnchoredPosition({5, 7});
       }},
      {"parent", [](RectChain& c) { c.levels[1]->SetParent(c.other->transform(), false); }},
      {"world rotation", [](RectChain& c) { c.levels[1]->SetRotation(45); }},
  };
  // The changes reach as far as levels[3], so the depth must stay above 3.
  constexpr int kDepth = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    RectChain warm = MakeRectChain(kDepth);
    Vec3 before[4], after[4], fresh[4];
    warm.levels.back()->GetWorldCorners(before);  // fills the caches
    c.apply(warm);
    warm.levels.back()->GetWorldCorners(after);
    // Built alike, but changed before its corners are first asked for, so no earlier result can
    // influence them. It serves as the reference.
    RectChain cold = MakeRectChain(kDepth);
    c.apply(cold);
    cold.levels.back()->GetWorldCorners(fresh);
    bool moved = false;
    for (int i = 0; i < 4; ++i) {
      ExpectNear(after[i], fresh[i]);
      // Guards against a change without effect, for which outdated corners would match the
      // reference too. One corner moving is enough.
      moved = moved || std::fabs(after[i].x - before[i].x) + std::fabs(after[i].y - before[i].y) > 1e-3f;
    }
    EXPECT_TRUE(moved) << "the change must move the deepest rectangle";
  }
}

}  // namespace
