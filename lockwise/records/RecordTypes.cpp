/*
 * Tells the engine's reflection which fields the game's table records and the LWConfig asset have,
 * pairing each registered name with the member that holds the value. Code that knows a type or
 * field only by name can then reach the right member. One asset field also carries a check, so a
 * prefix that would lead out of the resource root is reported through the load context.
 */
#include "lockwise/records/RecordTypes.h"

#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/ResourcePath.h"
#include "lockwise/records/AchievementVo.h"
#include "lockwise/records/AnswerVo.h"
#include "lockwise/records/BagItemCombineVo.h"
#include "lockwise/records/BagItemVo.h"
#include "lockwise/records/LWConfig.h"
#include "lockwise/records/LevelVo.h"
#include "lockwise/records/TipVo.h"
#include "lockwise/records/UiTextVo.h"

namespace lockwise {
namespace {

// Sound paths are this prefix followed by an id: it must keep them inside the resource root.
engine::Status CheckAudioRootPath(const std::string& prefix, engine::LoadContext& ctx) {
  // The prefix is no full path by itself, so "x" stands in for the id: "Audio/" is tested as
  // "Audio/x". An empty prefix passes untested, as the id is then the whole path.
  if (prefix.empty() || engine::IsSafeResourcePath(prefix + "x")) return engine::Status::Ok();
  return ctx.Fail("\"" + prefix + "\" is not a folder inside the resource root");
}

}  // namespace

void RegisterRecordTypes() {
  // The flag is set before the first registration, so a second call returns at once and nothing is
  // registered twice. It has no lock, so calls must not run on two threads at once.
  static bool done = false;
  if (done) return;
  done = true;
  using engine::RegisterRecord;
  // The strings are independent of the C++ names: renaming a member leaves its registered name as
  // it was until the string is changed too.
  RegisterRecord<LevelVo>("LevelVo")
      .Field("ID", &LevelVo::ID)
      .Field("Path", &LevelVo::Path)
      .Field("Order", &LevelVo::Order)
      .Field("AnswerID", &LevelVo::AnswerID)
      .Field("NextID", &LevelVo::NextID)
      .Field("LockType", &LevelVo::LockType)
      .Field("Img", &LevelVo::Img);
  RegisterRecord<BagItemVo>("BagItemVo")
      .Field("ID", &BagItemVo::ID)
      .Field("IconUrl", &BagItemVo::IconUrl)
      .Field("IsUse", &BagItemVo::IsUse)
      .Field("UseTarget", &BagItemVo::UseTarget)
      .Field("IsShow", &BagItemVo::IsShow)
      .Field("ShowUrl", &BagItemVo::ShowUrl)
      .Field("IsCanCombine", &BagItemVo::IsCanCombine)
      .Field("CombineItemID", &BagItemVo::CombineItemID)
      .Field("IsCanDecompose", &BagItemVo::IsCanDecompose)
      .Field("DecomposeItemID", &BagItemVo::DecomposeItemID)
      .Field("IsPile", &BagItemVo::IsPile)
      .Field("NumPile", &BagItemVo::NumPile)
      .Field("Sound", &BagItemVo::Sound)
      .Field("CustomPrefab", &BagItemVo::CustomPrefab)
      .Field("Triggers", &BagItemVo::Triggers);
  RegisterRecord<BagItemCombineVo>("BagItemCombineVo")
      .Field("ID", &BagItemCombineVo::ID)
      .Field("ItemID", &BagItemCombineVo::ItemID)
      .Field("Items", &BagItemCombineVo::Items)
      .Field("ItemNums", &BagItemCombineVo::ItemNums);
  RegisterRecord<TipVo>("TipVo").Field("LevelID", &TipVo::LevelID).Field("LangTxt", &TipVo::LangTxt);
  RegisterRecord<AnswerVo>("AnswerVo")
      .Field("LevelID", &AnswerVo::LevelID)
      .Field("TipImg", &AnswerVo::TipImg)
      .Field("LangTxt", &AnswerVo::LangTxt);
  RegisterRecord<UiTextVo>("UiTextVo").Field("Key", &UiTextVo::Key).Field("LangTxt", &UiTextVo::LangTxt);
  RegisterRecord<AchievementVo>("AchievementVo")
      .Field("ID", &AchievementVo::ID)
      .Field("Path", &AchievementVo::Path)
      .Field("Level", &AchievementVo::Level);

  engine::RegisterEnum<LWLevelAddType>(
      "LWLevelAddType", {{"NextLevel", LWLevelAddType::NextLevel}, {"FixedNum", LWLevelAddType::FixedNum}});
  // Only m_AudioRootPath passes a third argument, the function that judges its value.
  engine::RegisterDataAsset<LWConfig>("LWConfig")
      .Field("m_Type", &LWConfig::m_Type)
      .Field("m_OpenLevelNum", &LWConfig::m_OpenLevelNum)
      .Field("m_LWStageTransitionInterval", &LWConfig::m_LWStageTransitionInterval)
      .Field("m_AudioRootPath", &LWConfig::m_AudioRootPath, CheckAudioRootPath);
}

}  // namespace lockwise
