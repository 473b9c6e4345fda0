/*
 * Describes the level selection's components to the engine's reflection, tying name strings to
 * fields and to the methods buttons call. The strings are separate from the C++ names, so renaming
 * a member leaves its registered name unchanged until the string is edited too. State that is
 * built at run time, such as the scene's item list and selection, is not registered.
 */
#include "screens/stage/StageSceneTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/stage/Bookmark.h"
#include "screens/stage/CardStageScene.h"
#include "screens/stage/NumStageItem.h"
#include "screens/stage/StageItem.h"
#include "screens/stage/StageScene.h"
#include "widgets/buttons/TBEventTriggerListener.h"
#include "widgets/pageview/TBPageView.h"

namespace lockwise {

void RegisterStageSceneTypes() {
  // StageItem has pure virtual methods and cannot be created itself. It is registered for its
  // three shared fields and as the base that Bookmark and NumStageItem name below. The two
  // callbacks are left out, as they are set from code.
  engine::RegisterComponent<StageItem>("StageItem")
      .Field("m_lockType", &StageItem::m_lockType)
      .Field("m_selectType", &StageItem::m_selectType)
      .Field("m_levelID", &StageItem::m_levelID);
  engine::RegisterComponent<Bookmark, StageItem>("Bookmark")
      .Field("m_Image", &Bookmark::m_Image)
      .Field("m_Listener", &Bookmark::m_Listener)
      .Field("m_NumTxt", &Bookmark::m_NumTxt)
      .Field("js_Image", &Bookmark::js_Image)
      .Field("defaultPosX", &Bookmark::defaultPosX)
      .Field("isChangeTo", &Bookmark::isChangeTo)
      .Field("m_WonSp", &Bookmark::m_WonSp)
      .Field("m_LockImg", &Bookmark::m_LockImg);
  // Only the item's own fields are listed; the lock state, selection and level id belong to the
  // StageItem registration.
  engine::RegisterComponent<NumStageItem, StageItem>("NumStageItem")
      .Field("m_NumTxt", &NumStageItem::m_NumTxt)
      .Field("m_SelectedImg", &NumStageItem::m_SelectedImg)
      .Field("m_NormaledColor", &NumStageItem::m_NormaledColor)
      .Field("m_SelectedColor", &NumStageItem::m_SelectedColor)
      .Field("m_DisableColor", &NumStageItem::m_DisableColor);
  // The methods listed after the fields are the ones a button binding can refer to, so a new click
  // handler needs an entry here as well as in the class.
  engine::RegisterComponent<CardStageScene>("CardStageScene")
      .Field("m_ScrollRect", &CardStageScene::m_ScrollRect)
      .Field("m_content", &CardStageScene::m_content)
      .Field("m_PreBtn", &CardStageScene::m_PreBtn)
      .Field("m_NextBtn", &CardStageScene::m_NextBtn)
      .Field("turnPage", &CardStageScene::turnPage)
      .Field("m_PageTitles", &CardStageScene::m_PageTitles)
      .Field("m_Gray", &CardStageScene::m_Gray)
      .Field("m_Light", &CardStageScene::m_Light)
      .Field("m_BookView", &CardStageScene::m_BookView)
      .Field("m_ListView", &CardStageScene::m_ListView)
      // For the buttons' click bindings.
      .Method("ClickHome", &CardStageScene::ClickHome)
      .Method("ClickAchBtn", &CardStageScene::ClickAchBtn)
      .Method("ClickNextStage", &CardStageScene::ClickNextStage)
      .Method("ClickPreStage", &CardStageScene::ClickPreStage)
      .Method("ClickList", &CardStageScene::ClickList)
      .Method("ClickBook", &CardStageScene::ClickBook);
  // m_Columns can be set from outside the code through this entry, which is why CellPosition
  // guards against values below 1. onSelectLevel has no entry because items reach it through their
  // callback.
  engine::RegisterComponent<StageScene>("StageScene")
      .Field("m_ItemTemplate", &StageScene::m_ItemTemplate)
      .Field("m_Box", &StageScene::m_Box)
      .Field("m_Columns", &StageScene::m_Columns)
      .Field("m_CellSize", &StageScene::m_CellSize)
      .Method("onClickHome", &StageScene::onClickHome);
}

}  // namespace lockwise
