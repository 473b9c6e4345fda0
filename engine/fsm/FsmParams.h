#pragma once
// Parameter kinds of state-machine actions. Each value parameter holds a
// constant, is bound to a variable of its machine ({"var": name}) or a global
// ({"global": name}), or is none (JSON null: the designer left it unbound).
//
//   FsmInt count = 3;                    // constant by default
//   FsmFloat time = FsmFloat::None();    // none until content sets it
//   count.Value(); count.SetValue(4);    // reads / writes the variable when bound
//
// Bindings are resolved by the machine when it prepares its actions; a
// parameter's variable() is null before that.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/fsm/FsmEventId.h"
#include "engine/fsm/FsmVariable.h"
#include "engine/math/Vec.h"

namespace engine {

class Asset;
class Fsm;
class GameObject;

class FsmParamBase {
 public:
  enum class Mode : uint8_t { Constant, None, Local, Global };

  Mode mode() const { return m_mode; }
  bool IsNone() const { return m_mode == Mode::None; }
  bool UsesVariable() const { return m_mode == Mode::Local || m_mode == Mode::Global; }
  bool IsGlobal() const { return m_mode == Mode::Global; }
  const std::string& variableName() const { return m_varName; }
  FsmVariable* variable() const { return m_var; }

  void SetNone() {
    m_mode = Mode::None;
    m_varName.clear();
    m_var = nullptr;
  }
  // Binds by name; FsmStateAction::Bind also registers it for resolution.
  void SetBinding(std::string name, bool global) {
    m_mode = global ? Mode::Global : Mode::Local;
    m_varName = std::move(name);
    m_var = nullptr;
  }
  void ResolveTo(FsmVariable* v) { m_var = v; }

 protected:
  void SetConstantMode() {
    m_mode = Mode::Constant;
    m_varName.clear();
    m_var = nullptr;
  }

  Mode m_mode = Mode::Constant;
  std::string m_varName;
  FsmVariable* m_var = nullptr;
};

namespace detail {
inline int FsmRead(const FsmVariable& v, int*) { return v.GetInt(); }
inline float FsmRead(const FsmVariable& v, float*) { return v.GetFloat(); }
inline bool FsmRead(const FsmVariable& v, bool*) { return v.GetBool(); }
inline const std::string& FsmRead(const FsmVariable& v, std::string*) { return v.GetString(); }
inline Vec2 FsmRead(const FsmVariable& v, Vec2*) { return v.GetVector2(); }
inline Vec3 FsmRead(const FsmVariable& v, Vec3*) { return v.GetVector3(); }
inline Color FsmRead(const FsmVariable& v, Color*) { return v.GetColor(); }
inline void FsmWrite(FsmVariable& v, int x) { v.SetInt(x); }
inline void FsmWrite(FsmVariable& v, float x) { v.SetFloat(x); }
inline void FsmWrite(FsmVariable& v, bool x) { v.SetBool(x); }
inline void FsmWrite(FsmVariable& v, const std::string& x) { v.SetString(x); }
inline void FsmWrite(FsmVariable& v, Vec2 x) { v.SetVector2(x); }
inline void FsmWrite(FsmVariable& v, Vec3 x) { v.SetVector3(x); }
inline void FsmWrite(FsmVariable& v, Color x) { v.SetColor(x); }
}  // namespace detail

template <class Self, class T, FsmVarType K>
class FsmValueParam : public FsmParamBase {
 public:
  using ValueType = T;
  using Returned = std::conditional_t<std::is_same_v<T, std::string>, const T&, T>;
  static constexpr FsmVarType kVarType = K;

  FsmValueParam() = default;
  FsmValueParam(T v) : m_value(std::move(v)) {}

  static Self None() {
    Self s;
    s.SetNone();
    return s;
  }

  // The bound variable's value, else the constant (also when none).
  Returned Value() const { return m_var ? detail::FsmRead(*m_var, static_cast<T*>(nullptr)) : m_value; }
  // Writes the bound variable, else the constant.
  void SetValue(const T& v) {
    if (m_var)
      detail::FsmWrite(*m_var, v);
    else
      m_value = v;
  }
  // Makes it a constant (drops a binding).
  void SetConstant(T v) {
    SetConstantMode();
    m_value = std::move(v);
  }
  const T& constant() const { return m_value; }

 protected:
  T m_value{};
};

class FsmInt : public FsmValueParam<FsmInt, int, FsmVarType::Int> {
 public:
  using FsmValueParam::FsmValueParam;
};
class FsmFloat : public FsmValueParam<FsmFloat, float, FsmVarType::Float> {
 public:
  using FsmValueParam::FsmValueParam;
};
class FsmBool : public FsmValueParam<FsmBool, bool, FsmVarType::Bool> {
 public:
  using FsmValueParam::FsmValueParam;
};
class FsmString : public FsmValueParam<FsmString, std::string, FsmVarType::String> {
 public:
  using FsmValueParam::FsmValueParam;
  FsmString(const char* s) : FsmValueParam(std::string(s)) {}
};
class FsmVector2 : public FsmValueParam<FsmVector2, Vec2, FsmVarType::Vector2> {
 public:
  using FsmValueParam::FsmValueParam;
};
class FsmVector3 : public FsmValueParam<FsmVector3, Vec3, FsmVarType::Vector3> {
 public:
  using FsmValueParam::FsmValueParam;
};
class FsmColor : public FsmValueParam<FsmColor, Color, FsmVarType::Color> {
 public:
  using FsmValueParam::FsmValueParam;
};

// A scene object or component ({"ref": id, "component"?: type}) or, when the
// action names an asset type, an asset by resource path.
class FsmObject : public FsmParamBase {
 public:
  static constexpr FsmVarType kVarType = FsmVarType::Object;
  FsmObject() = default;
  explicit FsmObject(std::type_index assetType) : m_assetType(assetType) {}
  template <class A>
  static FsmObject OfAsset() {
    return FsmObject(std::type_index(typeid(A)));
  }
  static FsmObject None() {
    FsmObject o;
    o.SetNone();
    return o;
  }

  Object* Value() const { return m_var ? m_var->GetObject() : m_object.Get(); }
  template <class T>
  T* As() const {
    return dynamic_cast<T*>(Value());
  }
  // The asset held, if the value is one (keeps it loaded).
  std::shared_ptr<Asset> asset() const { return m_var ? m_var->GetAsset() : m_asset; }
  void SetValue(Object* o);
  void SetAsset(std::shared_ptr<Asset> a);

  // The asset type a resource path loads as; void: references only.
  std::type_index assetType() const { return m_assetType; }
  // For loaders.
  Ref<Object>& objectSlot() { return m_object; }
  const Ref<Object>& objectSlot() const { return m_object; }
  void SetConstantAsset(std::shared_ptr<Asset> a);
  void SetConstantObject(Object* o);

 private:
  std::type_index m_assetType = typeid(void);
  Ref<Object> m_object;
  std::shared_ptr<Asset> m_asset;
};

class FsmGameObject : public FsmParamBase {
 public:
  static constexpr FsmVarType kVarType = FsmVarType::GameObject;
  FsmGameObject() = default;
  FsmGameObject(GameObject* go);
  static FsmGameObject None() {
    FsmGameObject g;
    g.SetNone();
    return g;
  }
  GameObject* Value() const;
  void SetValue(GameObject* go);
  void SetConstant(GameObject* go);
  Ref<GameObject>& slot() { return m_value; }
  const Ref<GameObject>& slot() const { return m_value; }

 private:
  Ref<GameObject> m_value;
};

// A value of any variable type: a constant whose type follows its JSON form
// (integer, number, bool, string, [x, y], [x, y, z], {"ref"}), or any variable.
// Used where the type comes from another variable (set a variable by name).
class FsmVar : public FsmParamBase {
 public:
  FsmVar() : m_constant(std::string(), FsmVarType::Int) { SetNone(); }
  explicit FsmVar(FsmVarType type) : m_constant(std::string(), type) {}

  // The bound variable or the constant; null when none.
  const FsmVariable* Get() const {
    if (m_var) return m_var;
    return m_mode == Mode::Constant ? &m_constant : nullptr;
  }
  // The bound variable, null unless bound and resolved.
  FsmVariable* target() const { return m_var; }
  // For loaders and code: makes it a constant of this type.
  FsmVariable& SetConstantOfType(FsmVarType type);
  FsmVariable& constant() { return m_constant; }
  const FsmVariable& constant() const { return m_constant; }

 private:
  FsmVariable m_constant;
};

// An event of the machine by name, or none.
class FsmEvent {
 public:
  FsmEvent() = default;
  FsmEvent(FsmEventId id) : m_id(id) {}
  FsmEvent(std::string_view name) : m_id(FsmEventId::Intern(name)) {}
  FsmEvent(const char* name) : m_id(FsmEventId::Intern(name)) {}
  static FsmEvent None() { return {}; }

  bool IsNone() const { return !m_id; }
  FsmEventId id() const { return m_id; }
  const std::string& name() const { return m_id.name(); }

 private:
  FsmEventId m_id;
};

// The machine's own object (default) or a given one.
class FsmOwnerDefault {
 public:
  enum class Option : uint8_t { UseOwner, SpecifyGameObject };

  FsmOwnerDefault() = default;
  static FsmOwnerDefault Owner() { return {}; }
  static FsmOwnerDefault Of(GameObject* go);

  Option option() const { return m_option; }
  bool usesOwner() const { return m_option == Option::UseOwner; }
  FsmGameObject& gameObject() { return m_gameObject; }
  const FsmGameObject& gameObject() const { return m_gameObject; }
  void SetUseOwner() {
    m_option = Option::UseOwner;
    m_gameObject = FsmGameObject();
  }
  void SetSpecified() { m_option = Option::SpecifyGameObject; }

  // `owner` when it uses the owner, else the given object (null when none).
  GameObject* Resolve(GameObject* owner) const { return usesOwner() ? owner : m_gameObject.Value(); }

 private:
  Option m_option = Option::UseOwner;
  FsmGameObject m_gameObject;
};

// To whom an event goes. JSON: "self", "broadcast", or an object
//   { "target": "gameObjectFsm", "gameObject": {"ref": "door"}, "fsmName": "Lock" }
struct FsmEventTarget {
  enum class Kind : uint8_t {
    Self,           // the sending machine
    GameObject,     // every machine on `gameObject` (and its children with sendToChildren)
    GameObjectFsm,  // the machine named `fsmName` on `gameObject` (empty name: the first)
    FsmComponent,   // the machine `fsmComponent`
    Broadcast,      // every running machine
  };

  Kind target = Kind::Self;
  FsmOwnerDefault gameObject;
  FsmString fsmName;
  Ref<Fsm> fsmComponent;
  FsmBool excludeSelf{false};
  FsmBool sendToChildren{false};

  static FsmEventTarget Self() { return {}; }
  static FsmEventTarget Broadcast(bool excludeSelf = false);
  static FsmEventTarget MachineOn(GameObject* go, std::string fsmName = {});
  static FsmEventTarget MachinesOn(GameObject* go, bool withChildren = false);
  static FsmEventTarget Machine(Fsm* fsm);
};

}  // namespace engine
