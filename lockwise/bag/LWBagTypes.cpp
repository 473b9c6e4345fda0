/*
 * Makes the bag's classes known by name to the component, action and panel registries. Components
 * and actions list the fields that can be reached by name, and the two controllers are offered to
 * the launch under their LWUIConfig names.
 */
#include "lockwise/bag/LWBagTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/RectTransform.h"
#include "engine/fsm/FsmTypeBuilder.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "lockwise/bag/BagItem.h"
#include "lockwise/bag/BagItemPanel.h"
#include "lockwise/bag/BagItemPanelCtrl.h"
#include "lockwise/bag/BagPanel.h"
#include "lockwise/bag/BagPanelCtrl.h"
#include "lockwise/bag/LWDeleteBagItem.h"
#include "lockwise/bag/LWPickUpItem.h"
#include "lockwise/shared/LWUIConfig.h"
#include "lockwise/shared/LaunchPanels.h"
#include "widgets/buttons/TBButtonScale.h"
#include "widgets/buttons/TBEventTriggerListener.h"  // complete for LWPickUpItem's handle

namespace lockwise {

void RegisterBagTypes() {
  // A second call does nothing. The flag is set before the registrations, so a call made in the
  // middle of them would return as well.
  static bool done = false;
  if (done) return;
  done = true;
  using engine::RegisterComponent;

  // The strings stand apart from the C++ names: renaming a member does not change the name its
  // field is registered under.
  RegisterComponent<BagItem>("BagItem")
      .Field("m_Image", &BagItem::m_Image)
      .Field("m_NumTxt", &BagItem::m_NumTxt);
  RegisterComponent<BagPanel, Tamber::TBUIBaseView>("BagPanel")
      .Field("BagItemTemplate", &BagPanel::BagItemTemplate)
      .Field("ScrollView", &BagPanel::ScrollView)
      .Field("Spacing", &BagPanel::Spacing);
  RegisterComponent<BagItemPanel, Tamber::TBUIBaseView>("BagItemPanel")
      .Field("box", &BagItemPanel::box)
      .Field("itemImg", &BagItemPanel::itemImg)
      .Field("okBtn", &BagItemPanel::okBtn)
      .Field("audioClip", &BagItemPanel::audioClip);

  using Base = engine::FsmStateAction;
  // This action spells its field ItemID, the next one itemID. Each Validate passes the same
  // spelling to CheckItemId, so a load error names the field as registered here.
  engine::RegisterAction<LWPickUpItem, Base>("LWPickUpItem")
      .Field("ItemID", &LWPickUpItem::ItemID)
      .Field("IsExecute", &LWPickUpItem::IsExecute)
      .Field("PickUpEvent", &LWPickUpItem::PickUpEvent);
  engine::RegisterAction<LWDeleteBagItem, Base>("LWDeleteBagItem")
      .Field("itemID", &LWDeleteBagItem::itemID)
      .Field("deleteAll", &LWDeleteBagItem::deleteAll);

  // BagPanelCtrl and BagItemPanelCtrl put the BagItemPanel name into their user data, show and
  // hide events, so it has to be the same constant here.
  LaunchPanels::Register<BagPanelCtrl>(LWUIConfig::BagPanel);
  LaunchPanels::Register<BagItemPanelCtrl>(LWUIConfig::BagItemPanel);
}

}  // namespace lockwise
