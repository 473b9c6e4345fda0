#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Renderer*>& List() {
  static std::vector<Renderer*> list;
  return list;
}

}  // namespace

Renderer::~Renderer() { std::erase(List(), this); }

const std::vector<Renderer*>& Renderer::All() { return List(); }

void Renderer::OnEnable() { List().push_back(this); }

void Renderer::OnDisable() { std::erase(List(), this); }

}  // namespace engine
