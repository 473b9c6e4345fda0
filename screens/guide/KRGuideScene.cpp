#include "screens/guide/KRGuideScene.h"

#include <any>

#include "engine/fsm/Fsm.h"
#include "framework/events/TBEventManager.h"
#include "framework/ui/TBUIEvent.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/shared/KRInstance.h"
#include "lockwise/shared/LWUIConfig.h"

namespace lockwise {

namespace {
void RaiseUI(const char* tag) {
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP())
    events->ExecuteEvent(tag, {std::any(LWUIConfig::GuidePanel)});
}
}  // namespace

void KRGuideScene::InitFSMState() {
  KRInstance* shared = KRInstance::SP();
  shared->FsmComponent = FsmComponent;
  shared->State = State;
  // Index = step; entry 0 is the level selection's tap. Entry 3 is lowered
  // by the canvas offset when the level guide starts.
  shared->guidespos = {{-1.8f, 3.2f}, {3.2f, -0.7f}, {0, -1.85f}, {0, -4.95f}, {0, -3.6f}};
  shared->subspos = {{1, 1}, {1, 1}, {0.8f, 0.35f}, {0.5f, 0.45f}, {0.92f, 0.35f}};
}

void KRGuideScene::ForEachDrivenState(const Visit& visit) const {
  for (size_t i = 0; i < FsmComponent.size() && i < State.size(); ++i) visit(FsmComponent[i].Get(), State[i]);
}

void KRGuideScene::Start() {
  if (!LWUserDataManager::SP()->IsGuide()) RaiseUI(Tamber::TBUIEvent::UIShow);
}

void KRGuideScene::OnDestroy() {
  // A player who leaves the level mid-way must not find the panel, and game
  // time stopped, in the next scene; the tutorial starts over next time.
  if (LWUserDataManager::SP()->IsGuide()) return;
  KRInstance::SP()->curGPosCount = 0;
  RaiseUI(Tamber::TBUIEvent::UIDestory);
}

}  // namespace lockwise
