#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

// Never destroyed: renderers held by other statics (cached prefab templates)
// may be freed during exit after this list would be.
std::vector<Renderer*>& List() {
  static auto* const list = new std::vector<Renderer*>();
  return *list;
}

}  // namespace

Renderer::~Renderer() { std::erase(List(), this); }

const std::vector<Renderer*>& Renderer::All() { return List(); }

void Renderer::OnEnable() { List().push_back(this); }

void Renderer::OnDisable() { std::erase(List(), this); }

}  // namespace engine
