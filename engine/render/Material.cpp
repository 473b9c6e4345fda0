/*
 * Stores shader properties by name and hands out one shared material for each provided shader
 * name. A change made through a shared material reaches all its holders; Clone gives a separate
 * object for local changes.
 */
#include "engine/render/Material.h"

#include <map>

namespace engine {
namespace {

// Shaders the engine draws itself; materials share their shader's name.
constexpr std::string_view kProvided[] = {"Sprites/Default", "TamberUI/Default", "UI/Default",
                                          "Unlit/ZedBlur"};

}  // namespace

float Material::GetFloat(std::string_view name, float fallback) const {
  auto it = m_floats.find(name);
  return it == m_floats.end() ? fallback : it->second;
}

Color Material::GetColor(std::string_view name, Color fallback) const {
  auto it = m_colors.find(name);
  return it == m_colors.end() ? fallback : it->second;
}

std::shared_ptr<Material> Material::Find(std::string_view name) {
  // The static map holds a reference to each material, so it outlives its users and keeps its
  // property values between lookups.
  static std::map<std::string, std::shared_ptr<Material>, std::less<>> shared;
  if (auto it = shared.find(name); it != shared.end()) return it->second;
  for (std::string_view p : kProvided) {
    if (p != name) continue;
    auto m = std::make_shared<Material>(std::string(name));
    m->SetName(std::string(name));
    m->SetPath(std::string(name));
    shared.emplace(std::string(name), m);
    return m;
  }
  return nullptr;
}

// Copies the keywords, properties and texture offset by value. The name is carried over but the
// path is not set.
std::shared_ptr<Material> Material::Clone() const {
  auto m = std::make_shared<Material>(m_shader);
  m->SetName(name());
  m->m_keywords = m_keywords;
  m->m_floats = m_floats;
  m->m_colors = m_colors;
  m->m_mainTextureOffset = m_mainTextureOffset;
  return m;
}

}  // namespace engine
