// The persistent UI canvas: created by the director, handed each scene's main
// camera, sorting in its own layer, and stacking adopted views by order.

#include <climits>
#include <memory>
#include <string>

#include "UIFrameworkTest.h"
#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/TBUIBaseView.h"
#include "framework/ui/TBUICanvas.h"
#include "framework/ui/TBUICtrlTemplate.h"
#include "widgets/input/TB2DRaycaster.h"

namespace uitest {
namespace {

using Tamber::TBUICanvas;
using Tamber::TBUIEvent;
using Tamber::TBUIMananger;
using Tamber::TBUIVo;

// Adds nothing to the base, but a type of its own is needed to register it by name and to find it
// on the prefab.
class StackView : public Tamber::TBUIBaseView {};

class StackCtrl : public Tamber::TBUICtrlTemplate<StackView> {
 public:
  explicit StackCtrl(TBUIVo vo) : TBUICtrlTemplate(std::move(vo)) {}
  // Makes the base's view reference readable for the tests; a view exists only after UICreate or
  // UIShow.
  StackView* view() const { return m_view.Get(); }
};

class UICanvasTest : public UIFrameworkTest {
 protected:
  void RegisterTestTypes() override {
    // The fixture is built anew for each test, while type registration lasts for the whole
    // process.
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterComponent<StackView, Tamber::TBUIBaseView>("UITestStackView");
  }
  // Supplies the content that the tests ask for by name: "Panels/Stack" is the panel prefab, and
  // "UICanvasCam" is a scene whose camera object carries the tag by which it is looked up.
  void BeforeStart() override {
    m_root.Write("Panels/Stack.prefab.json", R"({"objects": [{"name": "StackPanel",
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "UITestStackView"}]}]})");
    m_root.Write("Scenes/UICanvasCam.scene.json", R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [1, 2, -3],
         "components": [{"type": "Camera"}]}]})");
  }

  // Registers a panel without loading its view. The manager takes ownership, so the returned
  // pointer is good only until the controller is removed; it is taken before the move, which
  // empties c.
  StackCtrl* Panel(int id, int order) {
    auto c = std::make_unique<StackCtrl>(TBUIVo::Create(id, "Panels/Stack", order, false));
    StackCtrl* raw = c.get();
    TBUIMananger::SP()->RegisterUICtrl(id, std::move(c));
    return raw;
  }
  // Gives null when the director holds no canvas or one of another type.
  TBUICanvas* canvas() const { return dynamic_cast<TBUICanvas*>(Tamber::TBDirector::SP()->TBUICanvas()); }
  // Reads the view without a null check, so the panel must have been created or shown before. A
  // larger index means a higher place in the stack.
  static size_t Sibling(const StackCtrl* c) { return c->view()->transform()->GetSiblingIndex(); }
};

TEST_F(UICanvasTest, TheDirectorCreatesAPersistentCameraSpaceCanvas) {
  TBUICanvas* ui = canvas();
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(ui->Canvas(), nullptr);
  EXPECT_EQ(ui->Canvas()->renderMode(), engine::Canvas::RenderMode::ScreenSpaceCamera);
  // Belonging to the persistent scene is what lets the canvas, and the views under it, outlive
  // scene loads.
  EXPECT_EQ(ui->gameObject()->scene(), engine::World::Get().persistentScene());
}

TEST_F(UICanvasTest, AShownViewIsAdoptedKeepingItsLocalPlacement) {
  StackCtrl* a = Panel(1, 0);
  // Create and show are raised separately so that the scale can be set while the view is not yet
  // under the canvas; adoption must keep the 0.5.
  Raise(TBUIEvent::UICreate, 1);
  a->view()->transform()->SetLocalScale({0.5f, 0.5f, 1});
  Raise(TBUIEvent::UIShow, 1);
  EXPECT_EQ(a->view()->gameObject()->parent(), canvas()->gameObject());
  EXPECT_EQ(a->view()->transform()->localScale(), (engine::Vec3{0.5f, 0.5f, 1}));
  ASSERT_EQ(canvas()->views().size(), 1u);
}

TEST_F(UICanvasTest, AHigherOrderStacksAboveWhicheverIsShownFirst) {
  // Both show sequences must end the same way: order 0 below order 10.
  for (bool winFirst : {false, true}) {
    StackCtrl* game = Panel(1, 0);
    StackCtrl* win = Panel(3, 10);
    Raise(TBUIEvent::UIShow, winFirst ? 3 : 1);
    Raise(TBUIEvent::UIShow, winFirst ? 1 : 3);
    EXPECT_LT(Sibling(game), Sibling(win)) << "win panel shown first: " << winFirst;
    TBUIMananger::SP()->RemoveUICtrl(1);
    TBUIMananger::SP()->RemoveUICtrl(3);
    // Removed views are only marked for destruction until this call. It clears the first round's
    // objects away before the same ids are used again.
    engine::World::Get().FlushDestroyed();
  }
}

TEST_F(UICanvasTest, EqualOrdersStackInShowOrderAndReshowingKeepsThePlace) {
  StackCtrl* a = Panel(1, 0);
  StackCtrl* b = Panel(2, 0);
  Raise(TBUIEvent::UIShow, 1);
  Raise(TBUIEvent::UIShow, 2);
  EXPECT_LT(Sibling(a), Sibling(b));
  // Hiding does not give up the place. If showing always moved a panel to the top, a would now lie
  // above b.
  Raise(TBUIEvent::UIHide, 1);
  Raise(TBUIEvent::UIShow, 1);
  EXPECT_LT(Sibling(a), Sibling(b));
  // A panel adopted later goes above those of the same or lower order.
  StackCtrl* c = Panel(4, 0);
  Raise(TBUIEvent::UIShow, 4);
  EXPECT_GT(Sibling(c), Sibling(b));
}

TEST_F(UICanvasTest, ADestroyedViewLeavesTheListAndOthersKeepTheirPlaces) {
  StackCtrl* a = Panel(1, 0);
  StackCtrl* b = Panel(2, 5);
  StackCtrl* c = Panel(3, 10);
  for (int id : {1, 2, 3}) Raise(TBUIEvent::UIShow, id);
  Raise(TBUIEvent::UIDestory, 2);
  // The list drops the view as soon as the event has run, whereas the object goes at the flush;
  // hence the list is checked before the flush and the sibling order after it.
  ASSERT_EQ(canvas()->views().size(), 2u);
  EXPECT_EQ(canvas()->views()[0].Get(), a->view());
  EXPECT_EQ(canvas()->views()[1].Get(), c->view());
  engine::World::Get().FlushDestroyed();
  EXPECT_LT(Sibling(a), Sibling(c));
  EXPECT_FALSE(b->IsUILoaded());
}

// No code here calls SetCamera: the canvas receives the camera as part of the scene load.
TEST_F(UICanvasTest, ASceneChangeHandsTheMainCameraToTheCanvas) {
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("UICanvasCam").ok());
  engine::GameObject* camObject = engine::World::Get().FindWithTag("MainCamera");
  ASSERT_NE(camObject, nullptr);
  auto* cam = camObject->GetComponent<engine::Camera>();
  EXPECT_EQ(canvas()->Camera(), cam);
  EXPECT_EQ(canvas()->Canvas()->sortingLayerName(), "TBUILayer");
  // The director's pointer set-up of the new scene.
  auto* raycaster = camObject->GetComponent<Tamber::TB2DRaycaster>();
  ASSERT_NE(raycaster, nullptr);
  EXPECT_EQ(raycaster->maxRayIntersections(), 32);
  // A second load keeps one raycaster per camera.
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("UICanvasCam").ok());
  EXPECT_EQ(engine::World::Get().FindWithTag("MainCamera")->GetComponents<Tamber::TB2DRaycaster>().size(),
            1u);
}

// Showing moves a view under the canvas and so into the persistent scene. A view that was only
// created stays in the active scene and is destroyed with it, and the next show has to load a new
// one.
TEST_F(UICanvasTest, ShownViewsSurviveSceneLoadsAndUnshownOnesGoWithTheirScene) {
  StackCtrl* shown = Panel(1, 0);
  StackCtrl* created = Panel(2, 0);
  Raise(TBUIEvent::UIShow, 1);
  Raise(TBUIEvent::UICreate, 2);
  // An engine::Ref turns false once its object is destroyed, which a raw pointer could not tell.
  engine::Ref<StackView> kept = shown->view();
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("UICanvasCam").ok());
  EXPECT_TRUE(kept);
  EXPECT_TRUE(shown->IsUILoaded());
  // The created view went with the scene, and its controller noticed.
  EXPECT_FALSE(created->IsUILoaded());
  Raise(TBUIEvent::UIShow, 2);
  EXPECT_TRUE(created->IsUILoaded());
}

TEST_F(UICanvasTest, SettingTheSameCameraChangesNothing) {
  engine::GameObject* go = engine::GameObject::Create("Cam");
  auto* cam = go->AddComponent<engine::Camera>();
  canvas()->SetCamera(cam);
  engine::Canvas* c = canvas()->Canvas();
  // Changed by hand between two calls with one camera. If the second call did its set-up again,
  // the layer would go back to the UI layer.
  c->SetSortingLayerName("Scene");
  c->SetSortingOrder(7);
  canvas()->SetCamera(cam);
  EXPECT_EQ(c->sortingLayerName(), "Scene");
  EXPECT_EQ(c->sortingOrder(), 7);
}

TEST_F(UICanvasTest, WithoutTheUILayerTheCanvasSortsLastInDefault) {
  // The layer list is global, so it is saved here and put back below. EXPECT checks do not end the
  // test, so the restore is reached even when one of them fails.
  const std::vector<std::string> saved = engine::SortingLayers::names();
  engine::SortingLayers::Set({"Default", "Scene"});
  engine::GameObject* go = engine::GameObject::Create("Cam");
  canvas()->SetCamera(go->AddComponent<engine::Camera>());
  EXPECT_EQ(canvas()->Canvas()->sortingLayerName(), "Default");
  // Without a layer of its own, the canvas takes the largest possible order to stay behind nothing
  // else in Default.
  EXPECT_EQ(canvas()->Canvas()->sortingOrder(), INT_MAX);

  // With the layer, its own order is left as it is.
  engine::SortingLayers::Set(saved);
  canvas()->Canvas()->SetSortingOrder(3);
  // Needs a different camera, because handing over the current one again would change nothing.
  canvas()->SetCamera(engine::GameObject::Create("Cam2")->AddComponent<engine::Camera>());
  EXPECT_EQ(canvas()->Canvas()->sortingLayerName(), "TBUILayer");
  EXPECT_EQ(canvas()->Canvas()->sortingOrder(), 3);
}

}  // namespace
}  // namespace uitest
