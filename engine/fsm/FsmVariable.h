#pragma once
// A typed state-machine variable: local to one machine or global by name.
// Parameters of actions bind to variables by name (see FsmParams.h).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"

namespace engine {

class Asset;
class GameObject;

enum class FsmVarType : uint8_t { Int, Float, Bool, String, Vector2, Vector3, Color, Object, GameObject };

// "int", "float", "bool", "string", "vector2", "vector3", "color", "object", "gameObject".
std::string_view FsmVarTypeName(FsmVarType type);
std::optional<FsmVarType> FsmVarTypeFromName(std::string_view name);

class FsmVariable {
 public:
  FsmVariable(std::string name, FsmVarType type) : m_name(std::move(name)), m_type(type) {}

  const std::string& name() const { return m_name; }
  FsmVarType type() const { return m_type; }

  // Typed access reads and writes the value of the variable's own type; the
  // machine checks types when it binds parameters, so code rarely mixes them.
  int GetInt() const { return m_int; }
  float GetFloat() const { return m_float; }
  bool GetBool() const { return m_bool; }
  const std::string& GetString() const { return m_string; }
  Vec2 GetVector2() const { return m_vec2; }
  Vec3 GetVector3() const { return m_vec3; }
  Color GetColor() const { return m_color; }
  Object* GetObject() const { return m_object.Get(); }
  const std::shared_ptr<Asset>& GetAsset() const { return m_asset; }
  GameObject* GetGameObject() const;

  void SetInt(int v) { m_int = v; }
  void SetFloat(float v) { m_float = v; }
  void SetBool(bool v) { m_bool = v; }
  void SetString(std::string_view v) { m_string.assign(v.data(), v.size()); }
  void SetVector2(Vec2 v) { m_vec2 = v; }
  void SetVector3(Vec3 v) { m_vec3 = v; }
  void SetColor(Color v) { m_color = v; }
  // A scene object or component (held weakly).
  void SetObject(Object* o);
  // An asset (kept loaded while the variable holds it).
  void SetAsset(std::shared_ptr<Asset> a);
  void SetGameObject(GameObject* go);

  // Copies the value of `src` converted to this variable's type: int <-> float
  // (rounded to nearest), vector2 <-> vector3, game object -> object. False
  // (and nothing changes) when the types do not convert.
  bool AssignFrom(const FsmVariable& src);
  // The value as text, for logs ("3", "0.5", "true", "(1, 2)", "Door").
  std::string ToString() const;

  // For loaders: the storage of references that are resolved after the load.
  Ref<Object>& objectSlot() { return m_object; }
  Ref<GameObject>& gameObjectSlot() { return m_gameObject; }
  const Ref<Object>& objectSlot() const { return m_object; }
  const Ref<GameObject>& gameObjectSlot() const { return m_gameObject; }

 private:
  std::string m_name;
  FsmVarType m_type;
  int m_int = 0;
  float m_float = 0;
  bool m_bool = false;
  std::string m_string;
  Vec2 m_vec2{};
  Vec3 m_vec3{};
  Color m_color{};
  Ref<Object> m_object;
  std::shared_ptr<Asset> m_asset;
  Ref<GameObject> m_gameObject;
};

}  // namespace engine
