/*
 * Binds the tutorial's component classes and their fields to string names in the engine's
 * registry, and gives the guide panel's controller to LaunchPanels. It has to run before anything
 * looks these types up by name.
 */
#include "screens/guide/GuideTypes.h"

#include "engine/core/RectTransform.h"
#include "engine/fsm/Fsm.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/ui/TBUIBaseView.h"
#include "lockwise/shared/LWUIConfig.h"
#include "lockwise/shared/LaunchPanels.h"
#include "screens/guide/GuidePanel.h"
#include "screens/guide/GuidePanelCtrl.h"
#include "screens/guide/KRGuideMask.h"
#include "screens/guide/KRGuideScene.h"
#include "screens/guide/KRLevel1GuideCtrl.h"
#include "screens/guide/KRSSGuide.h"
#include "screens/guide/VelGETLv1Guide.h"
#include "screens/stage/Bookmark.h"

namespace lockwise {

void RegisterGuideTypes() {
  // Makes a second call return at once, so no type is registered twice.
  static bool done = false;
  if (done) return;
  done = true;
  engine::RegisterComponent<GuidePanel, Tamber::TBUIBaseView>("GuidePanel")
      .Method("CloseView", &GuidePanel::CloseView);
  // The strings are independent of the C++ identifiers: renaming a member alone leaves its
  // registered name as it was, and a new field is not registered until it is added here.
  engine::RegisterComponent<KRLevel1GuideCtrl>("KRLevel1GuideCtrl")
      .Field("m_bag", &KRLevel1GuideCtrl::m_bag)
      .Field("m_daoju", &KRLevel1GuideCtrl::m_daoju)
      .Field("shouPos", &KRLevel1GuideCtrl::shouPos);
  engine::RegisterComponent<KRGuideMask>("KRGuideMask")
      .Field("_targetArea1", &KRGuideMask::_targetArea1)
      .Field("_targetArea2", &KRGuideMask::_targetArea2);
  engine::RegisterComponent<KRGuideScene>("KRGuideScene")
      .Field("FsmComponent", &KRGuideScene::FsmComponent)
      .Field("State", &KRGuideScene::State);
  engine::RegisterComponent<KRSSGuide>("KRSSGuide").Field("Level1", &KRSSGuide::Level1);
  engine::RegisterComponent<VelGETLv1Guide>("VelGETLv1Guide").Field("isGuide", &VelGETLv1Guide::isGuide);
  LaunchPanels::Register<GuidePanelCtrl>(LWUIConfig::GuidePanel);
}

}  // namespace lockwise
