/*
 * Implements variables that keep one storage member per type, with m_type telling which one
 * counts. Type names and enum values convert through one table, AssignFrom converts between
 * related types, and ToString renders the current value. An object variable uses two members
 * together: a weak reference to the target and, for assets, a shared pointer that keeps it loaded,
 * so the setters update both.
 */
#include "engine/fsm/FsmVariable.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/log/GccWarnings.h"
#include "engine/resources/Asset.h"

namespace engine {
namespace {

// Searched in both directions, so each name must appear once; a type without an entry prints as
// "?" and cannot be loaded.
constexpr std::pair<FsmVarType, std::string_view> kTypeNames[] = {
    {FsmVarType::Int, "int"},       {FsmVarType::Float, "float"},     {FsmVarType::Bool, "bool"},
    {FsmVarType::String, "string"}, {FsmVarType::Vector2, "vector2"}, {FsmVarType::Vector3, "vector3"},
    {FsmVarType::Color, "color"},   {FsmVarType::Object, "object"},   {FsmVarType::GameObject, "gameObject"},
};

// %g keeps six significant digits and drops trailing zeros: 2 gives "2", 0.5 gives "0.5" and
// 1234567 gives "1.23457e+06".
std::string Number(float f) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
  return buf;
}

}  // namespace

std::string_view FsmVarTypeName(FsmVarType type) {
  for (const auto& [t, n] : kTypeNames)
    if (t == type) return n;
  return "?";
}

std::optional<FsmVarType> FsmVarTypeFromName(std::string_view name) {
  for (const auto& [t, n] : kTypeNames)
    if (n == name) return t;
  return std::nullopt;
}

GameObject* FsmVariable::GetGameObject() const { return m_gameObject.Get(); }

void FsmVariable::SetObject(Object* o) {
  m_object = Ref<Object>(o);
  // Ends the hold on an earlier asset, which this variable no longer refers to.
  m_asset.reset();
}

void FsmVariable::SetAsset(std::shared_ptr<Asset> a) {
  // Must come before the move below, which leaves a null.
  m_object = Ref<Object>(a.get());
  m_asset = std::move(a);
}

void FsmVariable::SetGameObject(GameObject* go) { m_gameObject = Ref<GameObject>(go); }

bool FsmVariable::AssignFrom(const FsmVariable& src) {
  const FsmVarType from = src.m_type;
  switch (m_type) {
    case FsmVarType::Int:
      // From a float, 2.5 becomes 3 and -2.5 becomes -3, because lround rounds halves away from
      // zero.
      if (from == FsmVarType::Int)
        m_int = src.m_int;
      else if (from == FsmVarType::Float)
        m_int = static_cast<int>(std::lround(src.m_float));
      else
        return false;
      return true;
    case FsmVarType::Float:
      if (from == FsmVarType::Float)
        m_float = src.m_float;
      else if (from == FsmVarType::Int)
        m_float = static_cast<float>(src.m_int);
      else
        return false;
      return true;
    case FsmVarType::Bool:
      if (from != FsmVarType::Bool) return false;
      m_bool = src.m_bool;
      return true;
    case FsmVarType::String:
      if (from != FsmVarType::String) return false;
      m_string = src.m_string;
      return true;
    case FsmVarType::Vector2:
      // From a vector3 only x and y are kept: (1, 2, 3) becomes (1, 2).
      if (from == FsmVarType::Vector2)
        m_vec2 = src.m_vec2;
      else if (from == FsmVarType::Vector3)
        m_vec2 = src.m_vec3.xy();
      else
        return false;
      return true;
    case FsmVarType::Vector3:
      if (from == FsmVarType::Vector3)
        m_vec3 = src.m_vec3;
      else if (from == FsmVarType::Vector2)
        m_vec3 = Vec3(src.m_vec2);
      else
        return false;
      return true;
    case FsmVarType::Color:
      if (from != FsmVarType::Color) return false;
      m_color = src.m_color;
      return true;
    case FsmVarType::Object:
      if (from == FsmVarType::Object) {
        m_object = src.m_object;
        // The shared pointer goes along, so the copy keeps the asset loaded by itself.
        m_asset = src.m_asset;
      } else if (from == FsmVarType::GameObject) {
        // Going through SetObject also drops an asset held before.
        SetObject(src.GetGameObject());
      } else {
        return false;
      }
      return true;
    case FsmVarType::GameObject:
      // This conversion goes one way: an object variable may hold a component or an asset, so it
      // is refused here.
      if (from != FsmVarType::GameObject) return false;
      m_gameObject = src.m_gameObject;
      return true;
  }
  return false;
}

std::string FsmVariable::ToString() const {
  switch (m_type) {
    case FsmVarType::Int:
      return std::to_string(m_int);
    case FsmVarType::Float:
      return Number(m_float);
    case FsmVarType::Bool:
      return m_bool ? "true" : "false";
    case FsmVarType::String:
      return m_string;
      // GCC 12 false positive on inlined "..." + std::string, PR 105329.
      ENGINE_GCC_IGNORE_BEGIN("-Wrestrict")
    case FsmVarType::Vector2:
      return "(" + Number(m_vec2.x) + ", " + Number(m_vec2.y) + ")";
    case FsmVarType::Vector3:
      return "(" + Number(m_vec3.x) + ", " + Number(m_vec3.y) + ", " + Number(m_vec3.z) + ")";
    case FsmVarType::Color:
      return "(" + Number(m_color.r) + ", " + Number(m_color.g) + ", " + Number(m_color.b) + ", " +
             Number(m_color.a) + ")";
      ENGINE_GCC_IGNORE_END
    case FsmVarType::Object: {
      // The reference is weak, so the target may be gone; that prints "none", as does an unset
      // one.
      Object* o = m_object.Get();
      return o ? o->name() : "none";
    }
    case FsmVarType::GameObject: {
      GameObject* go = m_gameObject.Get();
      return go ? go->name() : "none";
    }
  }
  return {};
}

}  // namespace engine
