#pragma once
// A named material: shader name, keywords and a few properties. The engine
// provides its materials by name; renderers read the keywords they know
// (e.g. "GRAY_ON" draws the texture's desaturated variant).

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/Vec.h"
#include "engine/resources/Asset.h"

namespace engine {

class Material : public Asset {
 public:
  explicit Material(std::string shader = "Sprites/Default") : m_shader(std::move(shader)) {}

  const std::string& shader() const { return m_shader; }

  void EnableKeyword(std::string_view k) { m_keywords.emplace(k); }
  void DisableKeyword(std::string_view k) { m_keywords.erase(std::string(k)); }
  bool IsKeywordEnabled(std::string_view k) const { return m_keywords.find(k) != m_keywords.end(); }

  // Setting a property that exists, and every read, allocates nothing.
  void SetFloat(std::string_view name, float v) { Set(m_floats, name, v); }
  float GetFloat(std::string_view name, float fallback = 0) const;
  void SetColor(std::string_view name, Color c) { Set(m_colors, name, c); }
  Color GetColor(std::string_view name, Color fallback = Color::White()) const;

  // Where the main texture is read from, in fractions of the picture: a
  // sprite drawn with offset (0.25, 0) shows its picture moved a quarter to
  // the left, the part pushed out coming back in on the right (the picture
  // repeats). Renderers that know it: SpriteRenderer.
  Vec2 mainTextureOffset() const { return m_mainTextureOffset; }
  void SetMainTextureOffset(Vec2 offset) { m_mainTextureOffset = offset; }

  // The shared engine material of that name, created on first use; null for
  // names the engine does not provide.
  static std::shared_ptr<Material> Find(std::string_view name);
  // A private copy that can change without touching the shared one.
  std::shared_ptr<Material> Clone() const;

 private:
  // Maps found by string_view (std::less<>), so lookups make no string.
  template <class T>
  using Properties = std::map<std::string, T, std::less<>>;
  template <class T>
  static void Set(Properties<T>& properties, std::string_view name, T value) {
    if (auto it = properties.find(name); it != properties.end())
      it->second = value;
    else
      properties.emplace(std::string(name), value);
  }

  std::string m_shader;
  std::set<std::string, std::less<>> m_keywords;
  Properties<float> m_floats;
  Properties<Color> m_colors;
  Vec2 m_mainTextureOffset{0, 0};
};

}  // namespace engine
