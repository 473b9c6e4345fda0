/*
 * Builds the scrolling album at start, then turns pages and zooms pictures on taps. InitLevelInfo
 * walks the achievement list, adding a header and a row to the content for each run of one level,
 * then goes over the finished pairs to fill in progress, lay them out and set the stars. Page
 * changes go through SetCurPage, which stores the number and refreshes buttons, scroll position
 * and dots together. Opening and closing the enlarged picture share one named routine, so a new
 * zoom replaces the one under way.
 */
#include "screens/album/VelAchScene.h"

#include <set>

#include "engine/content/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/routine/RoutineSet.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "framework/director/TBDirector.h"
#include "lockwise/level/LevelToInt.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/records/AchievementVoCfgMgr.h"
#include "screens/album/AchievementItem.h"
#include "screens/album/AlbumLayout.h"
#include "screens/album/KRAchievementLevels.h"
#include "screens/album/LevelInfoBox.h"
#include "screens/common/ButtonSounds.h"
#include "services/gameads/LWADSManager.h"

namespace lockwise {

namespace {
constexpr const char* kZoomRoutine = "zoom";

engine::GameObject* Copy(const engine::GameObject& source, engine::Transform* parent) {
  engine::GameObject* copy = engine::Instantiate(source, parent);
  if (copy) copy->SetActive(true);
  return copy;
}

engine::RectTransform* RectOf(engine::GameObject* go) {
  return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}
}  // namespace

void VelAchScene::Start() {
  // Before the rows are copied: each copy takes its template's listener.
  PlayButtonSounds(*gameObject());
  s_Instance = this;
  LWADSManager::HideBanner(LWADSManager::BannerAdsID);
  m_LevelBoxMap.clear();
  InitLevelInfo();
}

void VelAchScene::OnDestroy() { m_LevelBoxMap.clear(); }

void VelAchScene::InitLevelInfo() {
  m_CurPage = 1;
  // A fixed count, not derived from the rows: it sets how far one page turn scrolls and where the
  // next button disappears.
  page = 10;
  engine::RectTransform* content = m_Content.Get();
  const engine::GameObject* rowTemplate = levelAchiObj.Get();
  const engine::GameObject* headerTemplate = levelIDObj.Get();
  if (!content || !rowTemplate || !headerTemplate) {
    engine::log::Error("VelAchScene: m_Content, levelAchiObj and levelIDObj must be set");
    onUpdatePageBtn();
    return;
  }

  std::string previousLevel;
  std::set<std::string, std::less<>> levelsSeen;
  LevelInfoBox* row = nullptr;
  AchievementItem* firstSlot = nullptr;
  for (const AchievementVo* vo : AchievementVoCfgMgr::SP()->AchievementVoLists) {
    // The test for row also covers a first entry whose level is empty and so equals the initial
    // previousLevel, and it tries again after a row that could not be made.
    if (vo->Level != previousLevel || !row) {
      if (!levelsSeen.insert(vo->Level).second)
        engine::log::Warn("VelAchScene: Configs/AchievementCfg: the achievements of level \"" + vo->Level +
                          "\" are not consecutive by ID; the level gets a second row");
      engine::GameObject* header = Copy(*headerTemplate, content);
      engine::GameObject* rowObject = Copy(*rowTemplate, content);
      row = rowObject ? rowObject->GetComponent<LevelInfoBox>() : nullptr;
      firstSlot = rowObject && rowObject->childCount() > 0
                      ? rowObject->GetChild(0)->GetComponent<AchievementItem>()
                      : nullptr;
      if (row && firstSlot) {
        // Set before the further slots are made, as they are copied from this one and get the
        // scene with the copy.
        firstSlot->achScene = this;
        row->m_AchievementItems.push_back(firstSlot);
      }
      const KRAchievementLevels* levels = header ? header->GetComponent<KRAchievementLevels>() : nullptr;
      if (engine::Text* text = levels ? levels->m_text.Get() : nullptr) {
        const std::optional<int> number = LevelToInt::onLevelToInt(vo->Level);
        text->SetText(number ? std::to_string(*number) : std::string());
      }
    } else if (row && firstSlot) {
      engine::GameObject* slot = Copy(*firstSlot->gameObject(), firstSlot->transform()->parent());
      if (AchievementItem* item = slot ? slot->GetComponent<AchievementItem>() : nullptr)
        row->m_AchievementItems.push_back(item);
    }
    previousLevel = vo->Level;
  }

  // Children come in pairs, header then row, so content must hold nothing else when the album
  // starts. Comparing i + 1 keeps the unsigned count from wrapping when there are no children.
  for (size_t i = 0; i + 1 < content->childCount(); i += 2) {
    engine::GameObject* header = content->GetChild(i)->gameObject();
    LevelInfoBox* box = content->GetChild(i + 1)->gameObject()->GetComponent<LevelInfoBox>();
    if (!box || header->childCount() == 0) continue;
    // Reads back the number written through m_text above, so the header's first child has to be
    // that same Text. A header showing 12 gives the key "s12".
    const engine::Text* number = header->GetChild(0)->GetComponent<engine::Text>();
    const std::string levelID = "s" + (number ? number->text() : std::string());
    box->UpdateAchievement(levelID);
    m_LevelBoxMap[levelID] = box;
    box->InitAchievementItemStars();
  }
  // Needs the final number of slots in each row, and sets the content height before
  // onUpdatePageBtn scrolls it.
  _layoutRows();

  // The loop has just hidden the stars, so they are turned on after it. The second achievement
  // swaps the sprite only, so the star stays hidden without the first.
  if (LevelInfoBox* box = levelBox(kStarLevel)) {
    if (DisplayStars(kStarAchievement1)) box->achSceneDisplayStars1();
    if (DisplayStars(kStarAchievement2)) box->achSceneDisplayStars2();
  }
  onUpdatePageBtn();
}

void VelAchScene::_layoutRows() {
  engine::RectTransform* content = m_Content.Get();
  if (!content) return;
  for (size_t i = 0; i < content->childCount(); ++i) {
    const LevelInfoBox* box = content->GetChild(i)->gameObject()->GetComponent<LevelInfoBox>();
    if (!box) continue;
    std::vector<engine::RectTransform*> slots;
    for (const engine::Ref<AchievementItem>& item : box->m_AchievementItems)
      if (item) slots.push_back(RectOf(item->gameObject()));
    album::RowCentred(slots, m_SlotSpacing);
  }
  album::StackTopDown(*content, m_SlotSpacing);
}

LevelInfoBox* VelAchScene::levelBox(const std::string& levelID) const {
  auto it = m_LevelBoxMap.find(levelID);
  return it == m_LevelBoxMap.end() ? nullptr : it->second.Get();
}

bool VelAchScene::DisplayStars(int achieveID) const {
  return LWUserDataManager::SP()->IsAchievement(achieveID);
}

// Expects a value from 1 to page; the buttons, hidden at either end, keep taps within that range.
void VelAchScene::SetCurPage(int value) {
  m_CurPage = value;
  if (VelAchScene* album = s_Instance.Get()) album->onUpdatePageBtn();
}

void VelAchScene::ClickNextStage() { SetCurPage(m_CurPage + 1); }
void VelAchScene::ClickPreStage() { SetCurPage(m_CurPage - 1); }

void VelAchScene::onUpdatePageBtn() {
  if (engine::GameObject* next = m_NextBtn.Get()) next->SetActive(m_CurPage != page);
  if (engine::GameObject* pre = m_PreBtn.Get()) pre->SetActive(m_CurPage != 1);
  // Page 1 at the top (1), the last page at the bottom (0).
  const float value =
      page > 1 ? 1.0f - static_cast<float>(m_CurPage - 1) / static_cast<float>(page - 1) : 1.0f;
  if (engine::ScrollRect* scroll = m_ScrollRect.Get()) {
    if (engine::Scrollbar* bar = scroll->verticalScrollbar())
      bar->SetValue(value);
    else
      scroll->SetVerticalNormalizedPosition(value);
  }
  // Dots count from 0, pages from 1.
  SetPageNumber(m_CurPage - 1);
}

void VelAchScene::SetPageNumber(int number) {
  for (size_t k = 0; k < turnPage.size(); ++k)
    if (engine::Image* dot = turnPage[k].Get())
      dot->SetSprite(static_cast<int>(k) == number ? m_Light : m_Gray);
}

void VelAchScene::ClickMinImg(std::shared_ptr<engine::Sprite> sprite) {
  engine::GameObject* view = maxImg.Get();
  if (!view) return;
  if (view->childCount() > 0)
    if (auto* img = view->GetChild(0)->GetComponent<engine::Image>()) img->SetSprite(std::move(sprite));
  view->SetActive(true);
  // A closing zoom still waiting would hide the view after it was opened again.
  engine::RoutineSet::Of(*this).Stop(kZoomRoutine);
  engine::RoutineSet::Of(*this).Start(_zoom(0, 1, false), kZoomRoutine);
}

void VelAchScene::ClickMaxImg() {
  engine::GameObject* view = maxImg.Get();
  if (!view || !view->activeSelf()) return;
  engine::RoutineSet::Of(*this).Stop(kZoomRoutine);
  engine::RoutineSet::Of(*this).Start(_zoom(1, 0, true), kZoomRoutine);
}

// Callers must have checked maxImg, which is used at once.
engine::Routine VelAchScene::_zoom(float from, float to, bool hideAtEnd) {
  engine::Transform& t = *maxImg->transform();
  // Ends a tween left by an interrupted zoom, which would work against the new one.
  engine::Tweens::Kill(t);
  t.SetLocalScale({from, from, from});
  engine::Tweens::Scale(t, {to, to, to}, kZoomSeconds);
  co_await engine::WaitForSeconds{kZoomSeconds};
  // The view is fetched anew, since it may have gone during the wait.
  if (hideAtEnd)
    if (engine::GameObject* view = maxImg.Get()) view->SetActive(false);
}

void VelAchScene::ClickBack() {
  if (Tamber::TBDirector* director = Tamber::TBDirector::SP()) director->LoadScene(kBackScene);
}

}  // namespace lockwise
