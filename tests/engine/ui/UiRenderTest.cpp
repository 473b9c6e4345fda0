// What canvases draw: images of each type, clipping, group alpha, mesh and
// material hooks, and stacking of canvases, checked on rendered pixels.

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/backend/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicHooks.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiTestFixture.h"
#include "engine/ui/VertexHelper.h"

namespace {

using engine::Color;
using engine::Rect;

// In the order 0xRRGGBB, as `Pixel` returns them; tests that need one channel shift it out.
constexpr uint32_t kBlack = 0x000000, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// A sprite of w x h pixels: `border` pixels of red corners and green edges
// around a blue centre (border 0: all white).
std::shared_ptr<engine::Sprite> MakeSprite(int w, int h, int border, float ppu = 100) {
  // Starts as opaque white. The loop never writes the alpha byte, and with border 0 it leaves the
  // colours alone as well.
  std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4), 255);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &rgba[static_cast<size_t>((y * w + x) * 4)];
      if (border == 0) continue;
      // `ex` marks the left and right strips, `ey` the bottom and top ones. Both make a corner,
      // exactly one an edge, neither the centre. With 12 x 12 and border 4, pixel (2, 2) is red,
      // (6, 2) green and (6, 6) blue.
      const bool ex = x < border || x >= w - border, ey = y < border || y >= h - border;
      p[0] = ex && ey ? 255 : 0;
      p[1] = ex != ey ? 255 : 0;
      p[2] = !ex && !ey ? 255 : 0;
    }
  auto tex = engine::Texture::FromPixels(w, h, rgba);
  // Without blending, a stretched sprite keeps its pure colours, so tests can compare pixels for
  // equality.
  tex->SetFilter(engine::TextureFilter::Nearest);
  const float b = static_cast<float>(border);
  return engine::Sprite::Create(tex, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f}, ppu,
                                {b, b, b, b});
}

class UiRenderTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas("Canvas");
  }
  // Adds the image to the fixture's canvas. Later calls make later siblings, which are drawn on
  // top where they overlap.
  engine::Image* SpriteImage(Rect r, std::shared_ptr<engine::Sprite> s, engine::Image::Type type) {
    engine::Image* image = MakeImage(canvas->gameObject(), "Image", r);
    image->SetSprite(std::move(s));
    image->SetType(type);
    return image;
  }
  engine::Canvas* canvas = nullptr;
};

TEST_F(UiRenderTest, SimpleImageFillsExactlyItsRectangle) {
  // Covers x from 10 to 59 and y from 10 to 39. The probes take the first and last pixels inside,
  // then points just past the right, top and left edges.
  MakeImage(canvas->gameObject(), "Red", {10, 10, 50, 30}, {1, 0, 0, 1});
  Frames(1);
  EXPECT_EQ(Pixel(10, 10), kRed);
  EXPECT_EQ(Pixel(59, 39), kRed);
  EXPECT_EQ(Pixel(60, 20), kBlack);
  EXPECT_EQ(Pixel(30, 40), kBlack);
  EXPECT_EQ(Pixel(9, 20), kBlack);
}

TEST_F(UiRenderTest, SlicedImageKeepsCornersAndStretchesEdgesAndCentre) {
  // Stretches a 12 pixel sprite over 100 x 60. The corners stay 4 x 4, so the right ones begin at
  // x = 196 and the top ones at y = 156, and the 4 pixel centre grows to 92 x 52.
  SpriteImage({100, 100, 100, 60}, MakeSprite(12, 12, 4), engine::Image::Type::Sliced);
  Frames(1);
  EXPECT_EQ(Pixel(101, 101), kRed);
  EXPECT_EQ(Pixel(103, 156), kRed);  // corners stay 4 pixels
  EXPECT_EQ(Pixel(198, 158), kRed);
  EXPECT_EQ(Pixel(150, 101), kGreen);  // bottom edge stretched
  EXPECT_EQ(Pixel(101, 130), kGreen);  // left edge stretched
  EXPECT_EQ(Pixel(150, 130), kBlue);
  EXPECT_EQ(Pixel(105, 130), kBlue);  // just past the border
}

TEST_F(UiRenderTest, SlicedImageWithoutCentreLeavesItEmpty) {
  engine::Image* image = SpriteImage({100, 100, 100, 60}, MakeSprite(12, 12, 4), engine::Image::Type::Sliced);
  image->SetFillCenter(false);
  Frames(1);
  EXPECT_EQ(Pixel(150, 130), kBlack);
  // The edge must still be drawn, so that an image which vanished altogether does not pass.
  EXPECT_EQ(Pixel(150, 101), kGreen);
}

TEST_F(UiRenderTest, HorizontalAndRadialFillsCoverTheirShare) {
  // A white sprite on the black background, so a probe reads white where the fill reaches and
  // black elsewhere.
  engine::Image* h = SpriteImage({0, 0, 100, 100}, MakeSprite(4, 4, 0), engine::Image::Type::Filled);
  h->SetFillMethod(engine::Image::FillMethod::Horizontal);
  h->SetFillAmount(0.5f);
  engine::Image* r = SpriteImage({200, 0, 100, 100}, MakeSprite(4, 4, 0), engine::Image::Type::Filled);
  r->SetFillMethod(engine::Image::FillMethod::Radial360);
  r->SetFillOrigin(0);  // from the bottom, clockwise: the lower-left quarter
  r->SetFillAmount(0.25f);
  Frames(1);
  EXPECT_EQ(Pixel(25, 50), kWhite);
  EXPECT_EQ(Pixel(75, 50), kBlack);
  // The four probes are the centres of the image's quarters. Going clockwise from the bottom the
  // fill reaches lower left, upper left, upper right and then lower right, so 0.25 lights the
  // first and 0.75 the first three.
  EXPECT_EQ(Pixel(225, 25), kWhite);
  EXPECT_EQ(Pixel(275, 25), kBlack);
  EXPECT_EQ(Pixel(225, 75), kBlack);
  EXPECT_EQ(Pixel(275, 75), kBlack);
  r->SetFillAmount(0.75f);  // three quarters: all but the lower right
  Frames(1);
  EXPECT_EQ(Pixel(225, 75), kWhite);
  EXPECT_EQ(Pixel(275, 75), kWhite);
  EXPECT_EQ(Pixel(275, 25), kBlack);
}

TEST_F(UiRenderTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
  // The 8 x 4 sprite is twice as wide as high, so in a 100 x 100 rectangle it is drawn 100 x 50.
  engine::Image* image = SpriteImage({0, 0, 100, 100}, MakeSprite(8, 4, 0), engine::Image::Type::Simple);
  image->SetPreserveAspect(true);
  Frames(1);
  EXPECT_EQ(Pixel(50, 25), kWhite);
  EXPECT_EQ(Pixel(50, 75), kBlack);  // the pivot is at the bottom: the gap is above
}

TEST_F(UiRenderTest, SetNativeSizeUsesSpritePixelsOverPixelsPerUnit) {
  engine::Image* image = SpriteImage({0, 0, 100, 100}, MakeSprite(8, 4, 0), engine::Image::Type::Simple);
  // The expected size is pixels x 100 / pixels per unit: 8 x 4 at 100 gives 8 x 4, and at 50 gives
  // 16 x 8.
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->sizeDelta(), (engine::Vec2{8, 4}));
  image->SetSprite(MakeSprite(8, 4, 0, 50));  // half the pixels per unit: twice the size
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->sizeDelta(), (engine::Vec2{16, 8}));
}

TEST_F(UiRenderTest, OverrideSpriteIsDrawnUntilCleared) {
  engine::Image* image = SpriteImage({0, 0, 60, 60}, MakeSprite(12, 12, 4), engine::Image::Type::Simple);
  // The override is plain white and the sprite beneath it has a blue centre, so the middle pixel
  // tells which one is drawn. Blue after clearing also shows that the first sprite was kept.
  image->SetOverrideSprite(MakeSprite(4, 4, 0));
  Frames(1);
  EXPECT_EQ(Pixel(30, 30), kWhite);
  image->SetOverrideSprite(nullptr);
  Frames(1);
  EXPECT_EQ(Pixel(30, 30), kBlue);
}

TEST_F(UiRenderTest, RectMaskClipsChildrenToItsRectangle) {
  engine::GameObject* view = MakeRect(canvas->gameObject(), "View", {0, 0, 100, 100});
  view->AddComponent<engine::RectMask2D>();
  // Twice the mask's size each way, so without clipping the probes to the right and above would be
  // red.
  MakeImage(view, "Content", {0, 0, 200, 200}, {1, 0, 0, 1});
  Frames(1);
  EXPECT_EQ(Pixel(50, 50), kRed);
  EXPECT_EQ(Pixel(150, 50), kBlack);
  EXPECT_EQ(Pixel(50, 150), kBlack);
}

TEST_F(UiRenderTest, CanvasGroupAlphaMultipliesDownTheTree) {
  engine::Image* panel = MakeImage(canvas->gameObject(), "Panel", {0, 0, 100, 100}, {1, 0, 0, 1});
  // The group sits on the image's own object, so its alpha must reach that object's graphic too.
  auto* group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(0);
  Frames(1);
  EXPECT_EQ(Pixel(50, 50), kBlack);
  group->SetAlpha(0.5f);
  Frames(1);
  // Red at half alpha over black is 255 x 0.5 = 127.5; the tolerance allows for rounding. The
  // shift leaves only the red channel.
  EXPECT_NEAR(static_cast<int>(Pixel(50, 50) >> 16), 128, 2);
}

// Mirrors the mesh horizontally about the rectangle's centre.
class Mirror : public engine::Component, public engine::IMeshModifier {
 public:
  void ModifyMesh(engine::VertexHelper& mesh) override {
    // The rectangle is in the same local space as the vertices, and using its centre rather than x
    // = 0 keeps the mirror right for any pivot.
    const Rect r = static_cast<engine::RectTransform*>(transform())->rect();
    // With the centre at 0 a vertex at -50 moves to 50. This also reverses the winding of the
    // triangles, so the image stays visible only if back faces are drawn.
    for (engine::UIVertex& v : mesh.vertices) v.position.x = 2 * r.center().x - v.position.x;
  }
};

TEST_F(UiRenderTest, MeshModifierChangesTheDrawnMeshAndItsRemovalRestoresIt) {
  // Half filled on purpose: a full white image would look the same mirrored.
  engine::Image* image = SpriteImage({0, 0, 100, 100}, MakeSprite(4, 4, 0), engine::Image::Type::Filled);
  image->SetFillMethod(engine::Image::FillMethod::Horizontal);
  image->SetFillAmount(0.5f);
  auto* mirror = image->gameObject()->AddComponent<Mirror>();
  Frames(1);
  EXPECT_EQ(Pixel(25, 50), kBlack);
  EXPECT_EQ(Pixel(75, 50), kWhite);
  // Disabling stands for removal here. No rebuild is asked for, so the change of state alone must
  // bring the plain mesh back.
  mirror->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(Pixel(25, 50), kWhite);
  EXPECT_EQ(Pixel(75, 50), kBlack);
}

// Swaps in a private grey copy of the material.
class Grey : public engine::Component, public engine::IMaterialModifier {
 public:
  // Counts the rebuilds that asked for a material, which is how the test tells a cached result
  // from a new one.
  int calls = 0;
  std::shared_ptr<engine::Material> GetModifiedMaterial(
      const std::shared_ptr<engine::Material>& base) override {
    ++calls;
    // The base may be the default material that other graphics share; setting the keyword on it
    // directly would turn those grey as well.
    auto m = base->Clone();
    m->EnableKeyword(engine::Graphic::kGreyKeyword);
    return m;
  }
};

TEST_F(UiRenderTest, MaterialModifierIsAskedOnRebuildAndItsGreySwitchShows) {
  engine::Image* image = SpriteImage({0, 0, 60, 60}, MakeSprite(12, 12, 4), engine::Image::Type::Simple);
  auto* grey = image->gameObject()->AddComponent<Grey>();
  Frames(3);
  EXPECT_EQ(grey->calls, 1);         // cached until something changes
  const uint32_t c = Pixel(30, 30);  // blue centre, desaturated
  // Grey means equal channels, so red and then green are compared with blue. The check against
  // black rules out an image that was not drawn.
  EXPECT_EQ(c >> 16, c & 0xFF);
  EXPECT_EQ((c >> 8) & 0xFF, c & 0xFF);
  EXPECT_NE(c, kBlack);
  image->SetMaterialDirty();
  Frames(1);
  EXPECT_EQ(grey->calls, 2);
  EXPECT_EQ(image->material(), engine::Graphic::defaultMaterial());  // the base is untouched
}

TEST_F(UiRenderTest, CanvasesStackBySortingOrderAndSiblingsByHierarchy) {
  // Red's canvas has order 1 and the fixture's has 0, so red covers blue although its image was
  // made first.
  engine::Canvas* top = MakeCanvas("Top", 1);
  MakeImage(top->gameObject(), "Red", {0, 0, 100, 100}, {1, 0, 0, 1});
  MakeImage(canvas->gameObject(), "Blue", {0, 0, 100, 100}, {0, 0, 1, 1});
  MakeImage(canvas->gameObject(), "Green", {50, 50, 100, 100}, {0, 1, 0, 1});
  Frames(1);
  EXPECT_EQ(Pixel(25, 25), kRed);
  EXPECT_EQ(Pixel(120, 120), kGreen);
  top->SetSortingOrder(-1);
  Frames(1);
  // Green starts at 50, so only red and blue meet at (25, 25), while all three overlap at (75,
  // 75).
  EXPECT_EQ(Pixel(25, 25), kBlue);
  EXPECT_EQ(Pixel(75, 75), kGreen);  // later sibling on top of earlier
}

TEST_F(UiRenderTest, NestedCanvasOverridingSortingDrawsInItsOwnOrder) {
  engine::Canvas* front = MakeCanvas("Front", 5);
  MakeImage(front->gameObject(), "Red", {0, 0, 100, 100}, {1, 0, 0, 1});
  engine::GameObject* holder = MakeRect(front->gameObject(), "Nested", {0, 0, 100, 100});
  // Added with no sorting of its own, so at first it follows the Front canvas, order 5, and is
  // drawn above the blue one.
  auto* nested = holder->AddComponent<engine::Canvas>();
  MakeImage(holder, "Green", {0, 0, 50, 50}, {0, 1, 0, 1});
  MakeImage(canvas->gameObject(), "Blue", {0, 0, 100, 100}, {0, 0, 1, 1});
  Frames(1);
  EXPECT_EQ(Pixel(25, 25), kGreen);  // drawn with its parent, above red
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(-1);  // now below the blue canvas (order 0)
  Frames(1);
  // At order -1 green is beneath both blue and red. Red still belongs to the canvas of order 5, so
  // it covers the whole square.
  EXPECT_EQ(Pixel(25, 25), kRed);
  EXPECT_EQ(Pixel(75, 75), kRed);
}

TEST_F(UiRenderTest, OverlayCanvasDrawsInScreenPixels) {
  // Built by hand, since this canvas needs the overlay render mode set on it.
  engine::GameObject* go = engine::GameObject::CreateUI("Overlay");
  auto* overlay = go->AddComponent<engine::Canvas>();
  overlay->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
  MakeImage(go, "Red", {300, 460, 20, 20}, {1, 0, 0, 1});
  Frames(1);
  EXPECT_EQ(Pixel(310, 470), kRed);
  EXPECT_EQ(Pixel(290, 470), kBlack);
}

// Above every canvas and sprite the cameras draw, whatever their sorting
// layer, as modal dialogs and adverts need.
TEST_F(UiRenderTest, OverlayCanvasesDrawAboveEveryLayerInTheirSortingOrder) {
  // The last sorting layer is the frontmost the cameras draw, so an overlay seen above this canvas
  // is above the other layers too.
  engine::Canvas* high = MakeCanvas("High", 32000, engine::SortingLayers::names().back());
  MakeImage(high->gameObject(), "Blue", {0, 0, 100, 100}, {0, 0, 1, 1});
  engine::GameObject* a = engine::GameObject::CreateUI("OverlayA");
  auto* first = a->AddComponent<engine::Canvas>();
  first->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
  first->SetSortingOrder(2);
  MakeImage(a, "Red", {0, 0, 40, 40}, {1, 0, 0, 1});
  engine::GameObject* b = engine::GameObject::CreateUI("OverlayB");
  auto* second = b->AddComponent<engine::Canvas>();
  second->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
  second->SetSortingOrder(1);
  // Green's canvas is made after red's but has the lower order, so creation order alone would give
  // the wrong result. The squares share pixels 20 to 39, which the probe at (30, 30) tests.
  MakeImage(b, "Green", {20, 20, 40, 40}, {0, 1, 0, 1});
  Frames(1);
  EXPECT_EQ(Pixel(10, 10), kRed);
  EXPECT_EQ(Pixel(30, 30), kRed);    // order 2 above order 1
  EXPECT_EQ(Pixel(50, 50), kGreen);  // above the blue of the last layer
  EXPECT_EQ(Pixel(80, 80), kBlue);
}

}  // namespace
