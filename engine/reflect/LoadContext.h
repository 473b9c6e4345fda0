#pragma once
// State of one content load (a scene or prefab file): where we are for error
// messages, the ids declared so far, and references to resolve at the end.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Status.h"

namespace engine {

class Object;
class GameObject;

class LoadContext {
 public:
  explicit LoadContext(std::string file) : m_file(std::move(file)) {}

  const std::string& file() const { return m_file; }
  std::string objectName;  // object being read, for messages
  std::string fieldName;   // "Type.field" being read, for messages

  // "file: object 'name': field 'Type.field': problem"
  std::string Where() const;
  Status Fail(const std::string& problem) const { return Status::Error(Where() + ": " + problem); }
  // Content that loads but that a designer should hear about; goes to the resource log.
  void Warn(const std::string& problem) const;

  Status DeclareId(const std::string& id, GameObject* object);
  GameObject* FindId(const std::string& id) const;

  // A reference read now and resolved once every object exists. The setter
  // gets the object with the id, and the component type name if one was given.
  using Resolver = std::function<Status(GameObject* target, const std::string& component)>;
  void AddFixup(std::string id, std::string component, Resolver resolver);
  Status ResolveFixups();

 private:
  struct Fixup {
    std::string id, component, where;
    Resolver resolve;
  };
  std::string m_file;
  std::unordered_map<std::string, GameObject*> m_ids;
  std::vector<Fixup> m_fixups;
};

// Source object -> its copy, for remapping references inside a cloned tree.
class CloneMap {
 public:
  void Add(const Object* source, Object* copy) { m_map[source] = copy; }
  Object* Find(const Object* source) const {
    auto it = m_map.find(source);
    return it == m_map.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<const Object*, Object*> m_map;
};

}  // namespace engine
