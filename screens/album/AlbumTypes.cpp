/*
 * Makes the album's components and its one action known to the engine by name, together with the
 * fields and methods listed for them. A static flag lets the list run once. The strings are
 * separate from the C++ identifiers, so renaming a member leaves its registered name as it was,
 * and the two have to be kept in step by hand where they should match.
 */
#include "screens/album/AlbumTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/fsm/FsmTypeBuilder.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/album/AchievementCard.h"
#include "screens/album/AchievementItem.h"
#include "screens/album/AchievementScene.h"
#include "screens/album/KRAchievementLevels.h"
#include "screens/album/LevelInfoBox.h"
#include "screens/album/VelAchDelayDisplay.h"
#include "screens/album/VelAchScene.h"
#include "widgets/buttons/TBEventTriggerListener.h"
#include "widgets/pageview/TBPageView.h"

namespace lockwise {

void RegisterAlbumTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::RegisterComponent<AchievementCard>("AchievementCard").Field("m_Img", &AchievementCard::m_Img);
  engine::RegisterComponent<KRAchievementLevels>("KRAchievementLevels")
      .Field("m_text", &KRAchievementLevels::m_text);
  // The list may start empty: VelAchScene adds the slots of a row as it builds it.
  engine::RegisterComponent<LevelInfoBox>("LevelInfoBox")
      .Field("m_AchievementItems", &LevelInfoBox::m_AchievementItems);
  // The later slots of a row get achScene by being copied from the first one, not by assignment.
  // ClickImg is registered by name and also called from the listener's handler, and its earned()
  // check covers both ways.
  engine::RegisterComponent<AchievementItem>("AchievementItem")
      .Field("m_Img", &AchievementItem::m_Img)
      .Field("m_Pic", &AchievementItem::m_Pic)
      .Field("m_None", &AchievementItem::m_None)
      .Field("m_ImgTrigger", &AchievementItem::m_ImgTrigger)
      .Field("achScene", &AchievementItem::achScene)
      .Field("m_xxImg", &AchievementItem::m_xxImg)
      .Field("xxn_Img", &AchievementItem::xxn_Img)
      .Field("xxl_Img", &AchievementItem::xxl_Img)
      .Method("ClickImg", &AchievementItem::ClickImg);
  engine::RegisterComponent<VelAchScene>("VelAchScene")
      .Field("m_Content", &VelAchScene::m_Content)
      .Field("m_ScrollRect", &VelAchScene::m_ScrollRect)
      .Field("m_PreBtn", &VelAchScene::m_PreBtn)
      .Field("m_NextBtn", &VelAchScene::m_NextBtn)
      .Field("turnPage", &VelAchScene::turnPage)
      .Field("m_Gray", &VelAchScene::m_Gray)
      .Field("m_Light", &VelAchScene::m_Light)
      .Field("levelAchiObj", &VelAchScene::levelAchiObj)
      .Field("levelIDObj", &VelAchScene::levelIDObj)
      .Field("maxImg", &VelAchScene::maxImg)
      .Field("m_SlotSpacing", &VelAchScene::m_SlotSpacing)
      .Method("ClickNextStage", &VelAchScene::ClickNextStage)
      .Method("ClickPreStage", &VelAchScene::ClickPreStage)
      .Method("ClickMaxImg", &VelAchScene::ClickMaxImg)
      .Method("ClickBack", &VelAchScene::ClickBack);
  // m_Page is static and not listed here, so the opening page is set from code; Start adds the
  // slots to m_Items.
  engine::RegisterComponent<AchievementScene>("AchievementScene")
      .Field("m_PageTemplate", &AchievementScene::m_PageTemplate)
      .Field("m_ItemTemplate", &AchievementScene::m_ItemTemplate)
      .Field("m_PageView", &AchievementScene::m_PageView)
      .Field("m_Items", &AchievementScene::m_Items)
      .Field("m_Num", &AchievementScene::m_Num)
      .Field("m_Columns", &AchievementScene::m_Columns)
      .Method("ClickBack", &AchievementScene::ClickBack);
  // Names LWAchievement as the base and lists only the field that the derived action adds.
  engine::RegisterAction<VelAchDelayDisplay, LWAchievement>("VelAchDelayDisplay")
      .Field("isNow", &VelAchDelayDisplay::isNow);
}

}  // namespace lockwise
