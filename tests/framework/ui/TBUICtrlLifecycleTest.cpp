// The panel controller's state machine as driven by UI events: the order of
// its hooks on show, create, hide and destroy, outside destruction of the
// view, user data, linking, and the failure cases.

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "UIFrameworkTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/ui/TBUIBaseView.h"
#include "framework/ui/TBUIContentError.h"
#include "framework/ui/TBUICtrlTemplate.h"
#include "framework/ui/TBUILink.h"

namespace uitest {
namespace {

using Tamber::TBUIEvent;
using Tamber::TBUIMananger;
using Tamber::TBUIVo;

class LogView : public Tamber::TBUIBaseView {};
// Stands on a prefab that a LogCtrl cannot use, since that controller looks for a LogView.
class OtherView : public Tamber::TBUIBaseView {};

using Log = std::vector<std::string>;

// Each hook appends its name to a log owned by the test, so the order of hooks can be compared as
// a list. The prefix tells controllers apart that share one log. The log is not owned and has to
// outlive every hook call, destoryed() included.
class LogCtrl : public Tamber::TBUICtrlTemplate<LogView> {
 public:
  LogCtrl(TBUIVo vo, Log* log, std::string prefix = "")
      : TBUICtrlTemplate(std::move(vo)), m_log(log), m_prefix(std::move(prefix)) {}

  LogView* view() const { return m_view.Get(); }
  bool loaded() const { return IsUILoaded(); }
  // Copied while the hook runs, so a test can see what was readable at that moment even after the
  // user data has been cleared.
  std::string dataAtCreated, dataAtShowed;

 protected:
  void created() override {
    m_log->push_back(m_prefix + "created");
    dataAtCreated = Text(UserData());
  }
  void showed() override {
    m_log->push_back(m_prefix + "showed");
    dataAtShowed = Text(UserData());
  }
  void hided() override { m_log->push_back(m_prefix + "hided"); }
  void destoryed() override { m_log->push_back(m_prefix + "destoryed"); }

 private:
  static std::string Text(const std::any& a) {
    // The pointer form of any_cast gives null for an empty any or another type and does not throw,
    // so missing user data reads as an empty string.
    const std::string* s = std::any_cast<std::string>(&a);
    return s ? *s : "";
  }
  Log* m_log;
  std::string m_prefix;
};

constexpr int kPanel = 1;
constexpr int kOther = 2;

class UICtrlLifecycle : public UIFrameworkTest {
 protected:
  void RegisterTestTypes() override {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterComponent<LogView, Tamber::TBUIBaseView>("UITestLogView");
    engine::RegisterComponent<OtherView, Tamber::TBUIBaseView>("UITestOtherView");
  }
  void BeforeStart() override {
    m_root.Write("Panels/Log.prefab.json",
                 R"({"objects": [{"name": "LogPanel", "components": [{"type": "UITestLogView"}]}]})");
    m_root.Write("Panels/Other.prefab.json",
                 R"({"objects": [{"name": "OtherPanel", "components": [{"type": "UITestOtherView"}]}]})");
  }
  // Registers the controller but loads nothing, so each test starts with an empty log and an
  // unloaded panel.
  void SetUp() override {
    UIFrameworkTest::SetUp();
    ctrl = Register(kPanel, "Panels/Log", &log);
  }

  // Hands the controller to the manager and returns a pointer that is good only until it is
  // removed. When the id is taken, the manager's exception passes through to the caller.
  LogCtrl* Register(int id, std::string url, Log* into, std::string prefix = "") {
    auto c = std::make_unique<LogCtrl>(TBUIVo::Create(id, std::move(url), 0, false), into, std::move(prefix));
    LogCtrl* raw = c.get();
    TBUIMananger::SP()->RegisterUICtrl(id, std::move(c));
    return raw;
  }

  Log log;
  LogCtrl* ctrl = nullptr;
};

TEST_F(UICtrlLifecycle, ShowOfAnUnloadedPanelCreatesThenShowsOnce) {
  // Loading happens inside this call, so the view and the log can be read directly after it with
  // no frame in between.
  Raise(TBUIEvent::UIShow, kPanel);
  EXPECT_EQ(log, (Log{"created", "showed"}));
  ASSERT_TRUE(ctrl->view());
  EXPECT_TRUE(ctrl->IsShow());
  EXPECT_TRUE(ctrl->view()->gameObject()->activeInHierarchy());
  EXPECT_EQ(ctrl->view()->uiID(), kPanel);
  EXPECT_EQ(ctrl->view()->ctrl(), ctrl);
}

TEST_F(UICtrlLifecycle, CreateThenShowRunsEachHookAtItsEvent) {
  Raise(TBUIEvent::UICreate, kPanel);
  EXPECT_EQ(log, (Log{"created"}));
  // Loaded and shown are separate states: after a create alone, only the first holds.
  ASSERT_TRUE(ctrl->loaded());
  EXPECT_FALSE(ctrl->IsShow());
  // Created but never shown: not handed to any canvas.
  EXPECT_EQ(ctrl->view()->gameObject()->parent(), nullptr);

  Raise(TBUIEvent::UICreate, kPanel);  // already loaded: nothing
  Raise(TBUIEvent::UIShow, kPanel);
  EXPECT_EQ(log, (Log{"created", "showed"}));
  EXPECT_TRUE(ctrl->IsShow());
}

// The first hide meets an unloaded panel, the second a loaded one that was not shown yet; neither
// reaches hided().
TEST_F(UICtrlLifecycle, HideOfANeverShownPanelDoesNothing) {
  Raise(TBUIEvent::UIHide, kPanel);
  Raise(TBUIEvent::UICreate, kPanel);
  Raise(TBUIEvent::UIHide, kPanel);
  EXPECT_EQ(log, (Log{"created"}));
}

TEST_F(UICtrlLifecycle, HideThenShowReusesTheView) {
  Raise(TBUIEvent::UIShow, kPanel);
  LogView* first = ctrl->view();
  Raise(TBUIEvent::UIHide, kPanel);
  EXPECT_FALSE(ctrl->IsShow());
  // Hiding deactivates the object and keeps it, so the next show wakes the same view and created()
  // does not run again.
  EXPECT_FALSE(first->gameObject()->activeSelf());
  Raise(TBUIEvent::UIHide, kPanel);  // already hidden: no second hided()
  Raise(TBUIEvent::UIShow, kPanel);
  EXPECT_EQ(log, (Log{"created", "showed", "hided", "showed"}));
  EXPECT_EQ(ctrl->view(), first);
}

TEST_F(UICtrlLifecycle, DestroyOfAShownPanelSkipsHidedAndClearsUserData) {
  Raise(TBUIEvent::UIUserData, kPanel, std::string("level 3"));
  Raise(TBUIEvent::UIShow, kPanel);
  engine::Ref<engine::GameObject> oldObject = ctrl->view()->gameObject();

  // Destruction goes straight to destoryed(), so clean-up that is needed in both cases cannot live
  // in hided() alone.
  Raise(TBUIEvent::UIDestory, kPanel);
  EXPECT_EQ(log, (Log{"created", "showed", "destoryed"}));
  EXPECT_FALSE(ctrl->loaded());
  EXPECT_FALSE(ctrl->IsShow());
  EXPECT_FALSE(ctrl->UserData().has_value());
  // Up to here the object is only marked for destruction; the reference turns false with the
  // flush.
  engine::World::Get().FlushDestroyed();
  EXPECT_FALSE(oldObject);

  Raise(TBUIEvent::UIShow, kPanel);
  EXPECT_EQ(log, (Log{"created", "showed", "destoryed", "created", "showed"}));
  // The "level 3" set before the destroy does not reach the new view.
  EXPECT_EQ(ctrl->dataAtCreated, "");
}

// Data can arrive before there is a view. The controller keeps it, so raising UIUserData ahead of
// UIShow makes it available as early as created().
TEST_F(UICtrlLifecycle, UserDataBeforeShowIsReadableInTheHooks) {
  Raise(TBUIEvent::UIUserData, kPanel, std::string("s7"));
  Raise(TBUIEvent::UIShow, kPanel);
  EXPECT_EQ(ctrl->dataAtCreated, "s7");
  EXPECT_EQ(ctrl->dataAtShowed, "s7");
}

TEST_F(UICtrlLifecycle, DestroyingTheViewFromOutsideUnloadsTheController) {
  Raise(TBUIEvent::UIShow, kPanel);
  engine::GameObject* first = ctrl->view()->gameObject();
  // Goes round the controller: no UI event is raised. The controller must still run destoryed()
  // once and drop its state, or the next show would work on a dead view.
  engine::World::Get().Destroy(first);
  engine::World::Get().FlushDestroyed();
  EXPECT_FALSE(ctrl->loaded());
  EXPECT_FALSE(ctrl->IsShow());
  EXPECT_EQ(log, (Log{"created", "showed", "destoryed"}));

  Raise(TBUIEvent::UIShow, kPanel);
  ASSERT_TRUE(ctrl->view());
  EXPECT_EQ(log, (Log{"created", "showed", "destoryed", "created", "showed"}));
}

TEST_F(UICtrlLifecycle, CloseViewHidesThroughTheManager) {
  Raise(TBUIEvent::UIShow, kPanel);
  ctrl->view()->CloseView();
  // The log has no destoryed entry: closing hides the view and keeps it for the next show.
  EXPECT_EQ(log, (Log{"created", "showed", "hided"}));
  EXPECT_FALSE(ctrl->IsShow());
}

TEST_F(UICtrlLifecycle, EventsForUnregisteredIdsAreIgnored) {
  for (const char* tag : {TBUIEvent::UICreate, TBUIEvent::UIShow, TBUIEvent::UIHide, TBUIEvent::UIDestory,
                          TBUIEvent::UIUserData})
    Raise(tag, 99);
  // A malformed argument (not a boxed int) is ignored too.
  Tamber::TBEventManager::SP()->ExecuteEvent(TBUIEvent::UIShow, {std::any(std::string("1"))});
  // Without any argument there is no id to read, so the event has to be dropped before the list is
  // indexed.
  Tamber::TBEventManager::SP()->ExecuteEvent(TBUIEvent::UIShow, {});
  EXPECT_TRUE(log.empty());
}

TEST_F(UICtrlLifecycle, RegisteringAnIdTwiceIsAnError) {
  Log other;
  // The throw must leave the first controller in place, which the lookup below confirms.
  EXPECT_THROW(Register(kPanel, "Panels/Log", &other), std::invalid_argument);
  EXPECT_EQ(TBUIMananger::SP()->GetUICtrl(kPanel), ctrl);
}

TEST_F(UICtrlLifecycle, DestroyAllWalksControllersInRegistrationOrder) {
  Log shared;
  // Ids registered out of numeric order, as the game does (8 before 7).
  LogCtrl* a = Register(8, "Panels/Log", &shared, "8:");
  LogCtrl* b = Register(7, "Panels/Log", &shared, "7:");
  // Shown as 7, then 8, which is also the numeric order. The expected 8, 7 can therefore come only
  // from the order of registration.
  Raise(TBUIEvent::UIShow, 7);
  Raise(TBUIEvent::UIShow, 8);
  shared.clear();
  // Taken beforehand, because the controllers give up their views during the event.
  engine::Ref<LogView> va = a->view(), vb = b->view();

  Tamber::TBEventManager::SP()->ExecuteEvent(TBUIEvent::UIDestoryAll, {});
  EXPECT_EQ(shared, (Log{"8:destoryed", "7:destoryed"}));
  EXPECT_TRUE(log.empty());  // the first panel was never loaded
  EXPECT_FALSE(a->loaded());
  EXPECT_FALSE(b->loaded());
  // No flush has run, so the objects can still be read and merely carry the request.
  EXPECT_TRUE(va->gameObject()->IsDestroyRequested());
  EXPECT_TRUE(vb->gameObject()->IsDestroyRequested());
}

TEST_F(UICtrlLifecycle, RemoveUICtrlDestroysItsView) {
  Raise(TBUIEvent::UIShow, kPanel);
  engine::Ref<LogView> view = ctrl->view();
  TBUIMananger::SP()->RemoveUICtrl(kPanel);
  // The manager owned the controller, so the fixture's pointer must not be used after the removal.
  ctrl = nullptr;
  EXPECT_EQ(TBUIMananger::SP()->GetUICtrl(kPanel), nullptr);
  EXPECT_EQ(log, (Log{"created", "showed", "destoryed"}));
  EXPECT_TRUE(view->gameObject()->IsDestroyRequested());
  Raise(TBUIEvent::UIShow, kPanel);  // no controller any more
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(UICtrlLifecycle, AUrlWithoutTemplateFailsAndLeavesTheControllerUnloaded) {
  Log other;
  LogCtrl* missing = Register(kOther, "Panels/Missing", &other);
  // The failure reaches whoever raised the event as an exception. No hook has run by then, and the
  // controller stays unloaded.
  EXPECT_THROW(Raise(TBUIEvent::UIShow, kOther), Tamber::TBUIContentError);
  EXPECT_FALSE(missing->loaded());
  EXPECT_TRUE(other.empty());
}

TEST_F(UICtrlLifecycle, ATemplateWithoutTheViewComponentFailsAndLeavesNothingBehind) {
  Log other;
  LogCtrl* wrong = Register(kOther, "Panels/Other", &other);
  EXPECT_THROW(Raise(TBUIEvent::UICreate, kOther), Tamber::TBUIContentError);
  EXPECT_FALSE(wrong->loaded());
  EXPECT_TRUE(other.empty());
  // No instance of the prefab may remain in the world after the failed load.
  EXPECT_EQ(engine::World::Get().Find("OtherPanel"), nullptr);
  // The controller can still try again (and fail again) later.
  EXPECT_THROW(Raise(TBUIEvent::UIShow, kOther), Tamber::TBUIContentError);
}

TEST_F(UICtrlLifecycle, ALinkedSceneViewIsShownWithoutShowedOrAdoption) {
  // Built detached so that the view and the link with its UIID are in place before AddRoot makes
  // the object live; linking then takes place inside that call.
  auto root = engine::GameObject::CreateDetached("ScenePanel", true);
  root->AddComponent<LogView>();
  root->AddComponent<Tamber::TBUILink>()->UIID = kPanel;
  engine::GameObject* go = engine::World::Get().AddRoot(std::move(root));

  EXPECT_EQ(log, (Log{"created"}));
  EXPECT_EQ(ctrl->view(), go->GetComponent<LogView>());
  // The object is already active in its scene, so the controller counts it as shown although
  // showed() has not run.
  EXPECT_TRUE(ctrl->IsShow());
  EXPECT_EQ(go->parent(), nullptr);

  // Hide and show work on the linked view in place, as often as asked: it
  // stays at the root of its scene, never adopted by the canvas.
  for (int round = 0; round < 2; ++round) {
    Raise(TBUIEvent::UIHide, kPanel);
    EXPECT_FALSE(go->activeSelf());
    Raise(TBUIEvent::UIShow, kPanel);
    EXPECT_TRUE(go->activeInHierarchy());
    EXPECT_EQ(go->parent(), nullptr);
  }
  // showed() appears only for the shows raised as events; the linking itself left just created.
  EXPECT_EQ(log, (Log{"created", "hided", "showed", "hided", "showed"}));
  EXPECT_EQ(ctrl->view(), go->GetComponent<LogView>());
}

TEST_F(UICtrlLifecycle, ALinkedViewShownAgainGoesWithItsScene) {
  auto root = engine::GameObject::CreateDetached("ScenePanel", true);
  root->AddComponent<LogView>();
  root->AddComponent<Tamber::TBUILink>()->UIID = kPanel;
  engine::World::Get().AddRoot(std::move(root));
  Raise(TBUIEvent::UIHide, kPanel);
  Raise(TBUIEvent::UIShow, kPanel);

  engine::World& world = engine::World::Get();
  // Read before the replacement begins, because FinishSceneReplace is given the name of the
  // outgoing scene.
  const std::string previous = world.activeScene()->name();
  world.BeginSceneReplace("Next");
  world.FinishSceneReplace(previous);
  world.FlushDestroyed();
  EXPECT_EQ(world.Find("ScenePanel"), nullptr);
  EXPECT_FALSE(ctrl->loaded());
  // The linked view stayed at the root of its scene even after being shown again, so it goes with
  // that scene, and the controller runs destoryed() as for any outside destruction.
  EXPECT_EQ(log, (Log{"created", "hided", "showed", "destoryed"}));

  // The next show loads the panel's own view, which the canvas adopts.
  Raise(TBUIEvent::UIShow, kPanel);
  ASSERT_TRUE(ctrl->loaded());
  EXPECT_FALSE(ctrl->view()->isLinked());
  EXPECT_EQ(ctrl->view()->gameObject()->parent(), Tamber::TBDirector::SP()->TBUICanvas()->gameObject());
}

TEST_F(UICtrlLifecycle, LinkingAnotherViewDestroysTheLoadedOne) {
  Raise(TBUIEvent::UIShow, kPanel);
  engine::Ref<LogView> loaded = ctrl->view();
  auto root = engine::GameObject::CreateDetached("ScenePanel", true);
  root->AddComponent<LogView>();
  root->AddComponent<Tamber::TBUILink>()->UIID = kPanel;
  engine::GameObject* go = engine::World::Get().AddRoot(std::move(root));

  // The loaded view is let go before the new one is taken, so destoryed comes ahead of the second
  // created. Linking adds no showed.
  EXPECT_EQ(log, (Log{"created", "showed", "destoryed", "created"}));
  EXPECT_TRUE(loaded->gameObject()->IsDestroyRequested());
  EXPECT_EQ(ctrl->view(), go->GetComponent<LogView>());
}

TEST_F(UICtrlLifecycle, ALinkToAnUnregisteredIdLeavesTheObjectAlone) {
  auto root = engine::GameObject::CreateDetached("Orphan", true);
  root->AddComponent<LogView>();
  root->AddComponent<Tamber::TBUILink>()->UIID = 42;
  engine::GameObject* go = engine::World::Get().AddRoot(std::move(root));
  EXPECT_TRUE(go->activeInHierarchy());
  // With no controller for 42 the link has nothing to attach the view to, and the object simply
  // stays active in its scene.
  EXPECT_EQ(go->GetComponent<LogView>()->ctrl(), nullptr);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace uitest
