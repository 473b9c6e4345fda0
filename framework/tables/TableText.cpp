/*
 * Fills records through the type's registered field table, working on untyped pointers that the
 * caller's next function supplies. Type, syntax and the outer array are checked before the first
 * record is requested, so those errors leave the output untouched; an error in a later element
 * leaves the earlier records in it.
 */
#include "framework/tables/TableText.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/resources/JsonParse.h"

namespace Tamber::tables {

engine::Status ParseRecords(std::string_view text, const std::string& table, std::type_index type,
                            size_t& count, const std::function<void*()>& next) {
  const engine::TypeInfo* info = engine::TypeRegistry::Get().Find(type);
  if (!info) return engine::Status::Error(table + ": record type is not registered");
  engine::Result<nlohmann::json> parsed = engine::ParseJson(text, table);
  if (!parsed.ok()) return parsed.status();
  const nlohmann::json& doc = *parsed;
  if (!doc.is_array())
    return engine::Status::Error(table + ": expected a JSON array of records, got " + doc.type_name());
  // Must be set before the first next() call: the template's callback reads it to reserve the
  // vector once for all records.
  count = doc.size();
  engine::LoadContext ctx(table);
  for (size_t i = 0; i < doc.size(); ++i) {
    ctx.objectName = "record " + std::to_string(i + 1);
    // Tested before next(), so an element that is not an object adds no blank record.
    if (!doc[i].is_object()) return ctx.Fail(std::string("expected an object, got ") + doc[i].type_name());
    ENGINE_TRY(info->LoadFields(next(), doc[i], ctx));
  }
  return engine::Status::Ok();
}

void LogInitError(const std::string& table, std::string_view detail) {
  std::string line = "[ERROR] Failed to init TabManager:";
  line += table;
  line += ", ";
  line += detail;
  engine::log::Error(line);
}

}  // namespace Tamber::tables
