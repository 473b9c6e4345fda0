/*
 * Tracks ids and pending references during a load, so that content may refer to objects that
 * appear later: ids are declared and fixups queued while reading, then ResolveFixups binds them.
 */
#include "engine/reflect/LoadContext.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

std::string LoadContext::Where() const {
  std::string w = m_file;
  if (!objectName.empty()) w += ": object '" + objectName + "'";
  if (!fieldName.empty()) w += ": field '" + fieldName + "'";
  return w;
}

void LoadContext::Warn(const std::string& problem) const { log::Warn(Where() + ": " + problem); }

Status LoadContext::DeclareId(const std::string& id, GameObject* object) {
  // emplace keeps the first owner of an id; the refused object gets no content id.
  if (!m_ids.emplace(id, object).second) return Fail("duplicate id \"" + id + "\"");
  object->SetContentId(id);
  return Status::Ok();
}

GameObject* LoadContext::FindId(const std::string& id) const {
  auto it = m_ids.find(id);
  return it == m_ids.end() ? nullptr : it->second;
}

void LoadContext::AddFixup(std::string id, std::string component, Resolver resolver) {
  // Where() is taken now, because the object and field names will have changed by the time this
  // resolves.
  m_fixups.push_back({std::move(id), std::move(component), Where(), std::move(resolver)});
}

Status LoadContext::ResolveFixups() {
  for (Fixup& f : m_fixups) {
    GameObject* target = FindId(f.id);
    if (!target) return Status::Error(f.where + ": reference to unknown id \"" + f.id + "\"");
    if (Status s = f.resolve(target, f.component); !s.ok())
      return Status::Error(f.where + ": " + s.message());
  }
  m_fixups.clear();
  return Status::Ok();
}

}  // namespace engine
