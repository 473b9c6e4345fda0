#include "engine/events/BaseRaycaster.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<BaseRaycaster*>& List() {
  // Never destroyed: raycasters in cached templates may be freed at exit after it.
  static auto* const list = new std::vector<BaseRaycaster*>();
  return *list;
}

}  // namespace

BaseRaycaster::~BaseRaycaster() { std::erase(List(), this); }

const std::vector<BaseRaycaster*>& BaseRaycaster::All() { return List(); }

void BaseRaycaster::OnEnable() {
  if (std::find(List().begin(), List().end(), this) == List().end()) List().push_back(this);
}

void BaseRaycaster::OnDisable() { std::erase(List(), this); }

}  // namespace engine
