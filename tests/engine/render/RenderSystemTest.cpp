// Draw order of a frame: renderers sort by layer, order and distance, and
// renderers equal in all three keep the order they were enabled in, however
// many there are.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/backend/RenderDevice.h"
#include "engine/render/backend/Texture.h"
#include "support/EngineTest.h"
#include "support/HeadlessEngine.h"

namespace engine {
namespace {

constexpr int kSize = 64;
constexpr int kCount = 40;  // more than a sort's insertion-sort cut-off

struct Case {
  const char* name;
  int raised;       // index of the renderer given the key below, -1 for none
  int order;        // its sorting order
  float z;          // its depth
  int expectedTop;  // index of the renderer seen on top
};

class RenderSystemTest : public testsupport::EngineTest {};

// Red channel of renderer i's colour, distinct for every i.
int RedOf(int i) { return 5 * (i + 1); }

TEST_F(RenderSystemTest, RenderersDrawByOrderThenDistanceThenEnableOrder) {
  const Case cases[] = {
      {"equal keys: the last enabled is on top", -1, 0, 0, kCount - 1},
      {"a higher order wins over enable order", 0, 1, 0, 0},
      {"a lower order is drawn under the rest", kCount - 1, -1, 0, kCount - 2},
      {"the nearer one is drawn later", 3, 0, -1, 3},
      {"the farther one is drawn first", kCount - 1, 0, 1, kCount - 2},
  };
  std::vector<uint8_t> white(16 * 16 * 4, 255);
  const auto sprite = Sprite::Create(Texture::FromPixels(16, 16, white));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StateReset::ResetAll();
    auto eng = testsupport::MakeHeadlessEngine(kSize, kSize);
    eng->SetHeadlessDrawing(true);  // the test reads the screen
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetOrthographicSize(kSize / 200.0f);
    for (int i = 0; i < kCount; ++i) {
      GameObject* go = GameObject::Create("Sprite");
      auto* r = go->AddComponent<SpriteRenderer>();
      r->SetSprite(sprite);
      r->SetColor({RedOf(i) / 255.0f, 0, 0, 1});
      if (i == c.raised) {
        r->SetSortingOrder(c.order);
        go->transform()->SetPosition({0, 0, c.z});
      }
    }
    testsupport::RunFrames(*eng, 1);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(eng->device().ReadPixels(rgba, w, h));
    const size_t centre = (static_cast<size_t>(h / 2) * w + w / 2) * 4;
    EXPECT_EQ(static_cast<int>(rgba[centre]), RedOf(c.expectedTop));
  }
}

}  // namespace
}  // namespace engine
