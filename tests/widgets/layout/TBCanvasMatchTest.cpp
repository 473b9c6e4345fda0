// The canvas-match component takes the director's screen adaptation.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/ui/UIFrameworkTest.h"
#include "widgets/layout/TBCanvasMatch.h"

namespace uitest {
namespace {

using engine::CanvasScaler;

class CanvasMatchTest : public UIFrameworkTest {
 protected:
  // 1136 / (1920 / 1080) = 639 < 640: the UI matches the width.
  void BeforeStart() override { engine::Screen::SetSize(1080, 1920); }
  // Screen size is static state that outlives the fixture, so 640 by 1136 is put back once the
  // base teardown has finished; otherwise a later test in the same process could inherit the 1080
  // by 1920 screen.
  void TearDown() override {
    UIFrameworkTest::TearDown();
    engine::Screen::SetSize(640, 1136);
  }
};

TEST_F(CanvasMatchTest, ConfiguresTheScalerWhenItStarts) {
  ASSERT_EQ(Tamber::TBDirector::SP()->MatchWidthOrHeight(), 0);
  engine::GameObject* go = engine::GameObject::CreateUI("Canvas");
  auto* scaler = go->AddComponent<CanvasScaler>();
  // Starts from the opposite value, so the 0 expected below has to come from the component and not
  // from a default.
  scaler->SetMatchWidthOrHeight(1);
  go->AddComponent<Tamber::TBCanvasMatch>();
  engine::World::Get().RunStarts();
  EXPECT_EQ(scaler->uiScaleMode(), CanvasScaler::ScaleMode::ScaleWithScreenSize);
  EXPECT_EQ(scaler->screenMatchMode(), CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
  EXPECT_EQ(scaler->referenceResolution(), (engine::Vec2{640, 1136}));
  EXPECT_EQ(scaler->matchWidthOrHeight(), 0);
}

TEST_F(CanvasMatchTest, TheUICanvasMatchesLikeTheCamera) {
  engine::World::Get().RunStarts();
  auto* scaler = Tamber::TBDirector::SP()->TBUICanvas()->gameObject()->GetComponent<CanvasScaler>();
  ASSERT_NE(scaler, nullptr);
  // Width matching gives 1080 / 640 = 1.6875 and height matching 1920 / 1136, about 1.690. The
  // factors are so close that the match value is checked on its own first.
  EXPECT_EQ(scaler->matchWidthOrHeight(), 0);
  // 1080 screen pixels over 640 reference pixels.
  EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor({1080, 1920}), 1080.0f / 640);
}

}  // namespace
}  // namespace uitest
