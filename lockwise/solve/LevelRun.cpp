/*
 * Plays a level by code: it finds what can be touched, injects touches, runs engine frames until
 * nothing is pending and writes the resulting state as a string. Listeners added in the
 * constructor keep the outcome, the touch ban and the hidden stage buttons current; Actions, Key
 * and Take read these members. Perform turns one listed action into touches and ends in Settle, so
 * the next Actions or Take sees a level at rest. Restore puts a taken state back and compares keys
 * to tell whether that worked, with Reload as the way out when it did not.
 */
#include "lockwise/solve/LevelRun.h"

#include <any>
#include <functional>

#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/events/Physics2DRaycaster.h"
#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/fsm/actions/NextFrameEvent.h"
#include "engine/fsm/actions/TweenAction.h"
#include "engine/fsm/actions/Wait.h"
#include "engine/loop/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/routine/RoutineSet.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/director/TBDirector.h"
#include "framework/events/TBEventManager.h"
#include "framework/ui/TBUIEvent.h"
#include "framework/ui/TBUIMananger.h"
#include "lockwise/bag/BagItem.h"
#include "lockwise/bag/BagItemPanel.h"
#include "lockwise/bag/BagItemPanelCtrl.h"
#include "lockwise/drag/DragManager.h"
#include "lockwise/drag/LWItemDropComponent.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/fsm/LWHelpUtils.h"
#include "lockwise/level/LevelSceneBase.h"
#include "lockwise/levelend/LWGameWin.h"
#include "lockwise/records/BagItemVoCfgMgr.h"
#include "lockwise/shared/LWUIConfig.h"
#include "lockwise/stage/LWStageRoom.h"
#include "lockwise/stage/LWStageTransitionBase.h"
#include "widgets/buttons/TBButtonScale.h"
#include "widgets/buttons/TBEventTriggerListener.h"

namespace lockwise::solve {
namespace {

using engine::GameObject;
using engine::Vec2;

// Drags leave the bag upwards by more than the bag's scroll threshold.
constexpr float kDetachPixels = 70;
constexpr int kDragSteps = 3;

// Visits a parent before its children, in child order, and inactive objects too, so callers filter
// for themselves. Key and Actions take their fixed order from this walk.
void ForEachObject(GameObject& go, const std::function<void(GameObject&)>& fn) {
  fn(go);
  for (size_t i = 0; i < go.childCount(); ++i) ForEachObject(*go.GetChild(i), fn);
}

// A root marked for destruction is skipped with everything below it, so an object on its way out
// adds neither an action nor a line of the key.
void ForEachSceneObject(const std::function<void(GameObject&)>& fn) {
  if (engine::Scene* scene = engine::World::Get().activeScene())
    for (GameObject* root : scene->GetRootGameObjects())
      if (!root->IsDestroyRequested()) ForEachObject(*root, fn);
}

GameObject* FindNamed(engine::Scene* scene, const std::string& name) {
  if (!scene) return nullptr;
  GameObject* found = nullptr;
  for (GameObject* root : scene->GetRootGameObjects())
    ForEachObject(*root, [&](GameObject& go) {
      // The walk does not stop at a match, so the test of found keeps the first one: of two active
      // objects with the same name, the earlier in walk order is used.
      if (!found && go.name() == name && go.activeInHierarchy()) found = &go;
    });
  return found;
}

LWStageRoom* StageRoom() {
  LWStageRoom* room = nullptr;
  ForEachSceneObject([&](GameObject& go) {
    if (!room) room = go.GetComponent<LWStageRoom>();
  });
  return room;
}

BagPanelCtrl* Bag() {
  return dynamic_cast<BagPanelCtrl*>(Tamber::TBUIMananger::SP()->GetUICtrl(LWUIConfig::BagPanel));
}

// Null unless the panel is on screen: the controller may be absent, have no view, or have a view
// that is inactive. This is what limits Confirm to an open panel.
BagItemPanel* ItemPanel() {
  auto* ctrl =
      dynamic_cast<BagItemPanelCtrl*>(Tamber::TBUIMananger::SP()->GetUICtrl(LWUIConfig::BagItemPanel));
  BagItemPanel* view = ctrl ? ctrl->view() : nullptr;
  return view && view->gameObject()->activeInHierarchy() ? view : nullptr;
}

void Raise(const char* tag, Tamber::TBEventArgs args) {
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP()) events->ExecuteEvent(tag, args);
}

// Only these three kinds of action count as pending. An unfinished action of another kind does not
// keep the level busy, so a machine that stays in its state until the player acts can still
// settle.
bool PendingAction(const engine::FsmStateAction& a) {
  return dynamic_cast<const engine::Wait*>(&a) || dynamic_cast<const engine::NextFrameEvent*>(&a) ||
         dynamic_cast<const engine::TweenAction*>(&a);
}

}  // namespace

// Looks at every state, not just the active one, and at inactive objects as well, since a machine
// may reach its winning state or be switched on only later in play.
bool HasWinAction() {
  bool found = false;
  ForEachSceneObject([&found](GameObject& go) {
    for (const engine::Fsm* fsm : go.GetComponents<engine::Fsm>())
      for (size_t i = 0; i < fsm->stateCount(); ++i)
        for (const auto& a : fsm->state(i).actions())
          if (dynamic_cast<const LWGameWin*>(a.get())) found = true;
  });
  return found;
}

// The level's scene must already be active, as its name is kept here for Reload. The listeners
// capture this object and are filed under it as owner, which lets the destructor drop them all in
// one call; without that they would call into a destroyed object.
LevelRun::LevelRun(engine::Engine& engine, int frameCap) : m_engine(engine), m_frameCap(frameCap) {
  if (const engine::Scene* scene = engine::World::Get().activeScene()) m_scene = scene->name();
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP()) {
    const auto listen = [this, events](const char* tag) {
      events->AddEvent(
          tag, [this](const std::string& t, const Tamber::TBEventArgs& args) { OnEvent(t, args); }, this);
    };
    listen(LWEvent::LevelWin);
    listen(LWEvent::GameOver);
    listen(LWEvent::Achievement);
    listen(LWEvent::GameTouchBan);
    listen(LWEvent::LWUI_GameUI_VisbleStageBtnBox);
  }
}

LevelRun::~LevelRun() {
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP()) events->RemoveAllEvent(this);
}

void LevelRun::OnEvent(const std::string& tag, const std::vector<std::any>& args) {
  const auto arg = [&args]<class T>(size_t i) -> const T* {
    // The pointer form of any_cast gives null on another type instead of throwing, so an event
    // with a missing or unexpected argument leaves the tracked state unchanged.
    return i < args.size() ? std::any_cast<T>(&args[i]) : nullptr;
  };
  if (tag == LWEvent::LevelWin) {
    m_outcome = Outcome::Won;
  } else if (tag == LWEvent::GameOver) {
    m_gameOver = true;
    // A win reported earlier stands: GameOver after LevelWin only marks the end, while GameOver
    // during play means the level is lost.
    if (m_outcome == Outcome::Playing) m_outcome = Outcome::Lost;
  } else if (tag == LWEvent::Achievement) {
    if (const int* id = arg.template operator()<int>(0)) m_awarded.push_back(*id);
  } else if (tag == LWEvent::GameTouchBan) {
    if (const bool* allowed = arg.template operator()<bool>(0)) m_touchAllowed = *allowed;
  } else if (tag == LWEvent::LWUI_GameUI_VisbleStageBtnBox) {
    const bool* visible = arg.template operator()<bool>(0);
    const int* mask = arg.template operator()<int>(1);
    // Each bit is one reason to hide the buttons, and they count as visible only at 0. From 3,
    // showing with mask 1 leaves 2, still hidden; showing with mask 2 then gives 0.
    if (visible && mask)
      m_stageBoxHidden = *visible ? (m_stageBoxHidden & ~*mask) : (m_stageBoxHidden | *mask);
  }
}

// ---- Running.

bool LevelRun::Idle() const {
  // These counts are global, not per object, so they are asked once before the costlier walk over
  // the scene.
  if (engine::Tweens::ActiveCount() > 0 || engine::RoutineSet::TotalRunning() > 0) return false;
  if (DragManager::SP()->IsDragging()) return false;
  bool busy = false;
  ForEachSceneObject([&busy](GameObject& go) {
    if (busy || !go.activeInHierarchy()) return;
    for (const engine::Fsm* fsm : go.GetComponents<engine::Fsm>()) {
      // A machine switched on starts in the next frame.
      if (fsm->delayedCount() > 0 || (fsm->isActiveAndEnabled() && !fsm->started())) busy = true;
      if (const engine::FsmState* st = fsm->activeState())
        for (const auto& a : st->actions())
          if (!a->finished() && PendingAction(*a)) busy = true;
    }
  });
  return !busy;
}

// Frames are run only through here, so framesRun() counts them all, including one that returns an
// error.
engine::Status LevelRun::Step() {
  ++m_framesRun;
  return m_engine.Frame();
}

engine::Status LevelRun::Settle() {
  for (int i = 0; i < m_frameCap; ++i) {
    // Tested before the step, so a level already at rest costs no frame. The end of the game stops
    // the wait even while something is still moving.
    if (m_gameOver || Idle()) return engine::Status::Ok();
    ENGINE_TRY(Step());
  }
  return engine::Status::Error("the level does not settle: still busy " + std::to_string(m_frameCap) +
                               " frames after the last action (a tween, routine, wait or delayed event "
                               "that never ends)");
}

engine::Status LevelRun::Touch(engine::TouchPhase phase, Vec2 at) {
  engine::InputEvent e;
  e.type = engine::InputEvent::Type::Touch;
  e.phase = phase;
  e.id = 0;
  e.pos = at;
  // The event is noted before Step, when the frame count is still that of the previous frame:
  // injected after frame 41, it is applied in, and recorded for, frame 42.
  if (m_recording) m_recording->push_back({engine::Time::frameCount() + 1, e});
  engine::Input::Inject(e);
  return Step();
}

// ---- Where things are on the screen.

std::optional<Vec2> LevelRun::ScreenPointOf(const GameObject& go) const {
  const engine::Camera* camera = Tamber::TBDirector::SP()->MainCamera();
  if (!camera) return std::nullopt;
  engine::Vec3 world = go.transform()->position();
  // The raycast hits the collider, which may lie away from the object's pivot, so its centre is
  // the better point to touch. The depth stays that of the transform.
  if (const auto* collider = go.GetComponent<engine::Collider2D>()) {
    const engine::Rect b = collider->bounds();
    world = {b.center().x, b.center().y, world.z};
  }
  const engine::Vec3 s = camera->WorldToScreenPoint(world);
  // The upper bounds are exclusive: on a screen 1080 wide, x = 1079.5 counts as visible and x =
  // 1080 does not.
  if (s.x < 0 || s.y < 0 || s.x >= float(engine::Screen::width()) || s.y >= float(engine::Screen::height()))
    return std::nullopt;
  return Vec2{s.x, s.y};
}

std::optional<Vec2> LevelRun::UiPointOf(const GameObject& go) const {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(go.transform());
  if (!rect || !go.activeInHierarchy()) return std::nullopt;
  return engine::RectTransformUtility::ScreenBounds(*rect, Tamber::TBDirector::SP()->MainCamera()).center();
}

// Searches the persistent scene, which the walk over the active scene does not cover. Only an
// active button is found, so null also means that the button is switched off.
GameObject* LevelRun::HudButton(const char* name) const {
  return FindNamed(engine::World::Get().persistentScene(), name);
}

// Stages count from 1; a level without a stage room or transition is treated as being at stage 1.
int LevelRun::stage() const {
  const LWStageRoom* room = StageRoom();
  const LWStageTransitionBase* t = room ? room->transition() : nullptr;
  return t ? t->CurStage() : 1;
}

// ---- Actions.

std::vector<LevelAction> LevelRun::Actions() const {
  std::vector<LevelAction> out;
  if (m_outcome != Outcome::Playing) return out;
  // Taps and drops reach scene objects through the camera's raycaster
  // (LWTouchBan and the level's end switch it off).
  const engine::Camera* camera = Tamber::TBDirector::SP()->MainCamera();
  const engine::Physics2DRaycaster* raycaster =
      camera ? camera->gameObject()->GetComponent<engine::Physics2DRaycaster>() : nullptr;
  const bool sceneTouchable = raycaster && raycaster->isActiveAndEnabled();
  std::vector<const GameObject*> dropTargets;
  ForEachSceneObject([&](GameObject& go) {
    // An object with no point on the screen is left out because Perform would have nowhere to
    // touch it. Drop targets are only collected here, to be matched with the bag's items below.
    if (!sceneTouchable || !go.activeInHierarchy() || !ScreenPointOf(go)) return;
    if (const auto* l = go.GetComponent<Tamber::TBEventTriggerListener>())
      if (l->enabled() && l->RaycasetValid) out.push_back({LevelAction::Kind::Tap, go.name(), 0});
    if (const auto* d = go.GetComponent<LWItemDropComponent>())
      if (d->enabled() && d->RaycasetValid) dropTargets.push_back(&go);
  });
  if (ItemPanel()) out.push_back({LevelAction::Kind::Confirm, {}, 0});
  if (const BagPanelCtrl* bag = Bag())
    for (const auto& [id, pile] : bag->content().slots) {
      const BagItemVo* vo = BagItemVoCfgMgr::SP()->GetConfig(id);
      if (!vo || pile <= 0) continue;
      for (const GameObject* target : dropTargets)
        for (const std::string& name : vo->UseTarget)
          if (name == target->name()) {
            // Leaves only the loop over names, so a target listed twice in UseTarget still gives
            // one drag, and the item's other targets are still tried.
            out.push_back({LevelAction::Kind::Drag, target->name(), id});
            break;
          }
    }
  // Taps and drops above depend on the raycaster; the stage buttons depend on these two flags,
  // which OnEvent keeps, and on the button being active.
  if (m_touchAllowed && m_stageBoxHidden == 0) {
    if (HudButton("NextStageBtn")) out.push_back({LevelAction::Kind::NextStage, {}, 0});
    if (HudButton("PreStageBtn")) out.push_back({LevelAction::Kind::PreviousStage, {}, 0});
  }
  return out;
}

// An action holds names and ids, not pointers, so its objects are looked up again here, which lets
// it be performed after the scene was restored or reloaded. Every kind but Drag only finds a point
// and shares the tap at the end. When something is not found, the error is returned before any
// touch is sent.
engine::Status LevelRun::Perform(const LevelAction& action) {
  using Kind = LevelAction::Kind;
  using engine::TouchPhase;
  std::optional<Vec2> at;
  const auto missing = [&action] {
    return engine::Status::Error("cannot " + action.Describe() + ": it is not there to be done");
  };
  switch (action.kind) {
    case Kind::Tap:
      if (GameObject* go = FindNamed(engine::World::Get().activeScene(), action.target))
        at = ScreenPointOf(*go);
      break;
    case Kind::Confirm:
      if (BagItemPanel* panel = ItemPanel())
        if (Tamber::TBButtonScale* ok = panel->okBtn.Get()) at = UiPointOf(*ok->gameObject());
      break;
    case Kind::NextStage:
    case Kind::PreviousStage:
      if (GameObject* b = HudButton(action.kind == Kind::NextStage ? "NextStageBtn" : "PreStageBtn"))
        at = UiPointOf(*b);
      break;
    case Kind::Drag: {
      const BagPanelCtrl* bag = Bag();
      const BagItem* slot = bag ? bag->Slot(action.item) : nullptr;
      GameObject* target = FindNamed(engine::World::Get().activeScene(), action.target);
      const std::optional<Vec2> from = slot ? UiPointOf(*slot->gameObject()) : std::nullopt;
      const std::optional<Vec2> to = target ? ScreenPointOf(*target) : std::nullopt;
      if (!from || !to) return missing();
      ENGINE_TRY(Touch(TouchPhase::Began, *from));
      // Screen y grows downwards here, so subtracting lifts the finger: from y = 700 to 630.
      const Vec2 lifted{from->x, from->y - kDetachPixels};
      ENGINE_TRY(Touch(TouchPhase::Moved, lifted));
      // With three steps t is 1/3, 2/3 and 1: from x = 100 to a target at 400 the finger passes
      // 200, 300 and 400. It is thus already over the target one frame before it lets go.
      for (int i = 1; i <= kDragSteps; ++i) {
        const float t = float(i) / kDragSteps;
        ENGINE_TRY(
            Touch(TouchPhase::Moved, {lifted.x + (to->x - lifted.x) * t, lifted.y + (to->y - lifted.y) * t}));
      }
      ENGINE_TRY(Touch(TouchPhase::Ended, *to));
      return Settle();
    }
  }
  if (!at) return missing();
  ENGINE_TRY(Touch(TouchPhase::Began, *at));
  ENGINE_TRY(Touch(TouchPhase::Ended, *at));
  return Settle();
}

engine::Status LevelRun::Reload() {
  DragManager::SP()->ForceDestroy();
  ENGINE_TRY(engine::SceneManager::LoadSceneNow(m_scene));
  // Reset only after the load has succeeded, so events raised while the old scene goes cannot
  // leave their mark on the new run. Awards and the frame count are kept. The single Step gives
  // the fresh scene a frame before Settle first asks whether it is idle.
  m_outcome = Outcome::Playing;
  m_gameOver = false;
  m_touchAllowed = true;
  m_stageBoxHidden = 0;
  ENGINE_TRY(Step());
  return Settle();
}

// ---- States.

std::string LevelRun::Key() const {
  std::string key;
  key.reserve(1024);
  // Appended piece by piece: "x" + std::to_string(n) trips GCC 12's -Wrestrict.
  const auto number = [&key](char before, long long n) {
    key += before;
    key += std::to_string(n);
  };
  // One line per object: "Drawer+/2" is an active Drawer whose component at index 2 is disabled.
  // Positions are not part of the key, so a state that differs only in where an object stands
  // counts as the same.
  ForEachSceneObject([&key, &number](GameObject& go) {
    key += go.name();
    key += go.activeSelf() ? '+' : '-';
    // Disabled ones only: components added while playing (sound sources) come last.
    const auto& components = go.components();
    for (size_t i = 0; i < components.size(); ++i)
      if (!components[i]->enabled()) number('/', (long long)i);
    for (const engine::Fsm* fsm : go.GetComponents<engine::Fsm>()) {
      key += '[';
      key += fsm->activeStateName();
      for (size_t i = 0; i < fsm->m_variables.size(); ++i) {
        key += ' ';
        key += fsm->m_variables[i].ToString();
      }
      key += ']';
    }
    key += '\n';
  });
  const engine::FsmVariables& globals = engine::FsmGlobals::Get().variables();
  for (size_t i = 0; i < globals.size(); ++i) {
    key += globals[i].ToString();
    key += ',';
  }
  if (const BagPanelCtrl* bag = Bag()) {
    const BagPanelCtrl::Content c = bag->content();
    key += "\nbag";
    // Two pieces of item 101 are written as " 101x2".
    for (const auto& [id, pile] : c.slots) {
      number(' ', id);
      number('x', pile);
    }
    key += " queue";
    for (const int id : c.queued) number(' ', id);
    key += c.showing ? " shown" : "";
  }
  key += "\nstage";
  number(' ', stage());
  key += m_touchAllowed ? " touch" : " banned";
  key += " box";
  number(' ', m_stageBoxHidden);
  key += m_outcome == Outcome::Won ? " won" : m_outcome == Outcome::Lost ? " lost" : "";
  return key;
}

// Meant for a settled level still in play. The outcome is held only within the key, and Restore
// goes back to Playing, so the key of a won or lost level would not match afterwards.
LevelRun::Snapshot LevelRun::Take() const {
  Snapshot s;
  if (engine::Scene* scene = engine::World::Get().activeScene())
    s.scene = engine::SceneSnapshot::Take(*scene);
  if (const BagPanelCtrl* bag = Bag()) s.bag = bag->content();
  s.stage = stage();
  s.touchAllowed = m_touchAllowed;
  s.stageBoxHidden = m_stageBoxHidden;
  s.key = Key();
  return s;
}

bool LevelRun::Restore(const Snapshot& s) {
  // Comes before anything is put back, so that a clearing begun in the abandoned state does not
  // carry on in the restored one.
  ForEachSceneObject([](GameObject& go) {
    for (LevelSceneBase* level : go.GetComponents<LevelSceneBase>()) level->CancelClearing();
  });
  // Must be read before it is reset below. The flag does not tell which end panel was opened, so
  // both are told to hide.
  if (m_gameOver) {
    Raise(Tamber::TBUIEvent::UIHide, {std::any(LWUIConfig::GameWinPanel)});
    Raise(Tamber::TBUIEvent::UIHide, {std::any(LWUIConfig::GameLosePanel)});
  }
  DragManager::SP()->ForceDestroy();
  m_gameOver = false;
  m_outcome = Outcome::Playing;
  if (!s.scene.Restore()) return false;
  // The camera and "LWGlobalCurStage" came back with the scene; the stage is
  // set as it was, without running the transition (an animated one would
  // play its machine).
  if (LWStageRoom* room = StageRoom()) {
    LWStageTransitionBase* t = room->transition();
    if (t) t->m_CurStage = s.stage;
    room->m_CurStage = s.stage;
    const int total = t ? t->TotalStage() : 1;
    // With three stages, stage 1 sends 0, stage 2 sends 1 and stage 3 sends 2; a level with a
    // single stage sends -1.
    Raise(LWEvent::LWUI_GameUI_UpdateStageBtn, {std::any(total <= 1        ? -1
                                                         : s.stage < 2     ? 0
                                                         : s.stage < total ? 1
                                                                           : 2)});
  }
  Raise(LWEvent::GameTouchBan, {std::any(s.touchAllowed)});
  // Sent as events, not just assigned, so that other listeners follow as well as OnEvent here.
  // Each mask gets its own event because one event can only show or hide: a bit that is set hides,
  // a clear one shows.
  for (const int mask : {LWHelpUtils::StageVisbleBox_Switch_Mask, LWHelpUtils::StageVisbleBox_Camera_Mask})
    Raise(LWEvent::LWUI_GameUI_VisbleStageBtnBox, {std::any((s.stageBoxHidden & mask) == 0), std::any(mask)});
  if (BagPanelCtrl* bag = Bag()) bag->RestoreContent(s.bag);
  // One frame, as a player's next touch comes at the earliest: the UI takes
  // up what was shown and hidden, destroyed slots go.
  if (!Step().ok() || !Settle().ok()) return false;
  // The key is built anew after settling, as the frames just run may have moved the level on. Any
  // difference from the taken key counts as a failed restore.
  return Key() == s.key;
}

}  // namespace lockwise::solve
