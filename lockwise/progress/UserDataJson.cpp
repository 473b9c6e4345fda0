/*
 * Turns UserData into compact JSON text and back through the field tables that
 * RegisterProgressTypes fills; both directions call it first, so the type lookup does not depend
 * on which one runs first. Reading is a chain of checks ended by the first failure: parsing, the
 * top-level shape, the presence of the keys, field loading, then the rules between values. The
 * caller gets either complete data or an error, not a half-filled record.
 */
#include "lockwise/progress/UserDataJson.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/JsonParse.h"

namespace lockwise {
namespace {

constexpr const char* kKeys[] = {"IsFirst", "IsGuide", "SoundVolume", "IsSound", "Levels", "Achievements"};
constexpr const char* kLevelKeys[] = {"ID", "Type", "IsTip", "IsAnswer"};

}  // namespace

void RegisterProgressTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::RegisterRecord<UserLevelData>("UserLevelData")
      .Field("ID", &UserLevelData::ID)
      .Field("Type", &UserLevelData::Type)
      .Field("IsTip", &UserLevelData::IsTip)
      .Field("IsAnswer", &UserLevelData::IsAnswer);
  engine::RegisterRecord<UserData>("UserData")
      .Field("IsFirst", &UserData::IsFirst)
      .Field("IsGuide", &UserData::IsGuide)
      .Field("SoundVolume", &UserData::SoundVolume)
      .Field("IsSound", &UserData::IsSound)
      .Field("Levels", &UserData::Levels)
      .Field("Achievements", &UserData::Achievements);
}

std::string UserDataToJson(const UserData& data) {
  RegisterProgressTypes();
  const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(typeid(UserData));
  // No indentation. With the replace handler, bytes that are not valid UTF-8 become U+FFFD; the
  // default handler would throw instead.
  return type->SaveFieldsInOrder(&data).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

engine::Result<UserData> UserDataFromJson(std::string_view text, std::string_view fileName) {
  const std::string file(fileName);
  RegisterProgressTypes();
  engine::Result<nlohmann::json> parsed = engine::ParseJson(text, file);
  if (!parsed.ok()) return parsed.status();
  const nlohmann::json& doc = *parsed;
  if (!doc.is_object()) return engine::Status::Error(file + ": expected an object, got " + doc.type_name());
  for (const char* key : kKeys)
    if (!doc.contains(key)) return engine::Status::Error(file + ": missing \"" + key + "\"");
  // Indexing a const json needs the key to exist, which the loop above has established. A Levels
  // value or an entry that is not an object passes here and is left to LoadFields.
  if (const nlohmann::json& levels = doc["Levels"]; levels.is_object())
    for (auto it = levels.begin(); it != levels.end(); ++it)
      for (const char* key : kLevelKeys)
        if (it->is_object() && !it->contains(key))
          return engine::Status::Error(file + ": level \"" + it.key() + "\" misses \"" + key + "\"");

  UserData data;
  data.Levels.clear();
  engine::LoadContext ctx(file);
  ctx.objectName = "UserData";
  const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(typeid(UserData));
  ENGINE_TRY(type->LoadFields(&data, doc, ctx));
  for (const auto& [id, level] : data.Levels) {
    // The ID is stored twice, as key and as field: an entry under "s2" holding the ID "s1" is
    // refused.
    if (level.ID != id)
      return engine::Status::Error(file + ": level \"" + id + "\" holds the ID \"" + level.ID + "\"");
    // A locked level has no entry, so a stored 0 is refused just like a 3.
    if (level.Type != UserLevelData::kOpen && level.Type != UserLevelData::kFinished)
      return engine::Status::Error(file + ": level \"" + id + "\" has Type " + std::to_string(level.Type));
  }
  return data;
}

}  // namespace lockwise
