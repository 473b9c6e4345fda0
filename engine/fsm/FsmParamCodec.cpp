// JSON forms of the action parameter kinds.

#include "engine/fsm/FsmCodec.h"
#include "engine/fsm/FsmLoadScope.h"
#include "engine/reflect/AssetLookup.h"

namespace engine {
namespace detail {
namespace {
// The innermost open scope, null when no action is being loaded or copied. Scopes form a stack
// through m_previous, so they must close in reverse order of opening.
FsmLoadScope* g_scope = nullptr;
}  // namespace

FsmLoadScope::FsmLoadScope(FsmStateAction& t, const FsmStateAction* s)
    : target(t), source(s), m_previous(g_scope) {
  g_scope = this;
}
FsmLoadScope::~FsmLoadScope() { g_scope = m_previous; }
FsmLoadScope* FsmLoadScope::Current() { return g_scope; }

// Records the parameter's address, the wanted variable type and the current field path on the
// action being loaded. The address is kept, so the parameter must stay in place as long as the
// action's binding list is used. An empty type comes from FsmVar, which accepts any variable.
Status NoteBinding(FsmParamBase& param, std::optional<FsmVarType> type, LoadContext& ctx) {
  FsmLoadScope* scope = FsmLoadScope::Current();
  if (!scope) return ctx.Fail("variables can be bound only in state-machine actions");
  FsmActionAccess::Bindings(scope->target).push_back({&param, type, ctx.fieldName});
  return Status::Ok();
}

// Outside a scope this does nothing, so a parameter can be copied on its own; loading a binding
// there is an error instead.
void NoteCopiedBinding(FsmParamBase& param, const FsmParamBase& source, std::optional<FsmVarType> type) {
  FsmLoadScope* scope = FsmLoadScope::Current();
  if (!scope) return;
  std::string where;
  // The path is not stored in the parameter, so it is looked up in the source action's list by the
  // source parameter's address. Without a source action or a match it stays empty.
  if (scope->source)
    for (const FsmBinding& b : scope->source->bindings())
      if (b.param == &source) where = b.where;
  FsmActionAccess::Bindings(scope->target).push_back({&param, type, where});
}

// Unlike a binding, an event name read outside an action is accepted and simply not recorded.
void NoteEventUse(const FsmEvent& event, const std::string& where) {
  if (FsmLoadScope* scope = FsmLoadScope::Current())
    FsmActionAccess::EventUses(scope->target).push_back({&event, where});
}

void NoteCopiedEventUse(const FsmEvent& event, const FsmEvent& source) {
  FsmLoadScope* scope = FsmLoadScope::Current();
  if (!scope) return;
  std::string where;
  if (scope->source)
    for (const FsmEventUse& u : scope->source->eventUses())
      if (u.event == &source) where = u.where;
  FsmActionAccess::EventUses(scope->target).push_back({&event, where});
}

}  // namespace detail

namespace fsmcodec {
namespace {

// {"var": name} or {"global": name}; `bound` tells whether `j` was one.
Status ReadBinding(FsmParamBase& p, const Json& j, LoadContext& ctx, std::optional<FsmVarType> type,
                   bool& bound) {
  // Leaving this false with an Ok status tells the caller to read the JSON as a constant. That is
  // how {"ref": "door"} passes through here untouched.
  bound = false;
  if (!j.is_object()) return Status::Ok();
  auto local = j.find("var");
  auto global = j.find("global");
  if (local == j.end() && global == j.end()) return Status::Ok();
  bound = true;
  // Rejects extra keys, and also an object that has both "var" and "global", since that has two
  // entries.
  if (j.size() != 1) return ctx.Fail("a variable binding is {\"var\": name} or {\"global\": name}");
  const Json& name = local != j.end() ? *local : *global;
  if (!name.is_string() || name.get<std::string>().empty())
    return ctx.Fail("a variable binding needs a variable name");
  p.SetBinding(name.get<std::string>(), global != j.end());
  return detail::NoteBinding(p, type, ctx);
}

// Writes the same forms that ReadBinding accepts. None becomes null, which LoadParam turns back
// into none.
Json SaveBinding(const FsmParamBase& p) {
  switch (p.mode()) {
    case FsmParamBase::Mode::Local:
      return Json{{"var", p.variableName()}};
    case FsmParamBase::Mode::Global:
      return Json{{"global", p.variableName()}};
    default:
      return nullptr;
  }
}

// Shared order for value, object and any-value parameters: null means none, then a binding is
// tried, and only then does `read` parse a constant. For an FsmInt, null gives none, {"var": "hp"}
// binds to hp, and 3 reaches `read`.
template <class P, class ReadConstant>
Status LoadParam(P& p, const Json& j, LoadContext& ctx, std::optional<FsmVarType> type, ReadConstant&& read) {
  if (j.is_null()) {
    p.SetNone();
    return Status::Ok();
  }
  bool bound = false;
  ENGINE_TRY(ReadBinding(p, j, ctx, type, bound));
  if (bound) return Status::Ok();
  return read();
}

// Value kinds: the constant goes through the engine's codec for its type.
template <class P, class Reader>
Status LoadValue(P& p, const Json& j, LoadContext& ctx, Reader reader) {
  return LoadParam(p, j, ctx, P::kVarType, [&]() -> Status {
    // The reader works on a copy that starts from the present constant. The parameter changes only
    // after the reader succeeds, and SetConstant then also clears a none mode or an earlier
    // binding.
    typename P::ValueType v = p.constant();
    ENGINE_TRY(reader(v, j, ctx));
    p.SetConstant(std::move(v));
    return Status::Ok();
  });
}

// The assignment also copies the source's resolved variable pointer, which has to be cleared. A
// bound copy is then noted on the action being copied into, since the source's note holds the
// source parameter's address.
template <class P>
void CopyParam(P& d, const P& s, std::optional<FsmVarType> type) {
  d = s;
  d.ResolveTo(nullptr);  // bindings resolve against the copy's own machine
  if (d.UsesVariable()) detail::NoteCopiedBinding(d, s, type);
}

// The caller builds `constant` before the mode is checked; it is dropped when the parameter is
// bound or none.
template <class P>
Json SaveValue(const P& p, Json constant) {
  return p.mode() == FsmParamBase::Mode::Constant ? std::move(constant) : SaveBinding(p);
}

// Chooses what a reference to a game object means: the object itself when no component is named,
// else the first component whose type is the named one or derives from it. An unknown type name or
// no match gives null.
Object* PickObject(GameObject& go, const std::string& component) {
  if (component.empty()) return &go;
  const TypeInfo* type = TypeRegistry::Get().Find(component);
  if (!type) return nullptr;
  for (const auto& c : go.components()) {
    const TypeInfo* ct = TypeRegistry::Get().TypeOf(*c);
    if (ct && ct->IsA(*type)) return c.get();
  }
  return nullptr;
}

// The setter keeps the slot's address, so the slot must not move before the reference is resolved.
Status LoadObjectRef(Ref<Object>& slot, const Json& j, LoadContext& ctx) {
  Ref<Object>* target = &slot;
  return codec::LoadRef(
      j, ctx, false,
      [target](Object* o) {
        *target = Ref<Object>(o);
        return Status::Ok();
      },
      PickObject);
}

bool IsRef(const Json& j) { return j.is_object() && j.contains("ref"); }

}  // namespace

// ---- int, float, bool, string, vectors, colour.

Status Load(FsmInt& v, const Json& j, LoadContext& ctx) { return LoadValue(v, j, ctx, codec::LoadInt); }
Json Save(const FsmInt& v) { return SaveValue(v, v.constant()); }
void Copy(FsmInt& d, const FsmInt& s, const CloneMap*) { CopyParam(d, s, FsmInt::kVarType); }

Status Load(FsmFloat& v, const Json& j, LoadContext& ctx) { return LoadValue(v, j, ctx, codec::LoadFloat); }
Json Save(const FsmFloat& v) { return SaveValue(v, v.constant()); }
void Copy(FsmFloat& d, const FsmFloat& s, const CloneMap*) { CopyParam(d, s, FsmFloat::kVarType); }

Status Load(FsmBool& v, const Json& j, LoadContext& ctx) { return LoadValue(v, j, ctx, codec::LoadBool); }
Json Save(const FsmBool& v) { return SaveValue(v, v.constant()); }
void Copy(FsmBool& d, const FsmBool& s, const CloneMap*) { CopyParam(d, s, FsmBool::kVarType); }

Status Load(FsmString& v, const Json& j, LoadContext& ctx) { return LoadValue(v, j, ctx, codec::LoadString); }
Json Save(const FsmString& v) { return SaveValue(v, v.constant()); }
void Copy(FsmString& d, const FsmString& s, const CloneMap*) { CopyParam(d, s, FsmString::kVarType); }

Status Load(FsmVector2& v, const Json& j, LoadContext& ctx) { return LoadValue(v, j, ctx, codec::LoadVec2); }
Json Save(const FsmVector2& v) { return SaveValue(v, Codec<Vec2>::Save(v.constant())); }
void Copy(FsmVector2& d, const FsmVector2& s, const CloneMap*) { CopyParam(d, s, FsmVector2::kVarType); }

Status Load(FsmVector3& v, const Json& j, LoadContext& ctx) { return LoadValue(v, j, ctx, codec::LoadVec3); }
Json Save(const FsmVector3& v) { return SaveValue(v, Codec<Vec3>::Save(v.constant())); }
void Copy(FsmVector3& d, const FsmVector3& s, const CloneMap*) { CopyParam(d, s, FsmVector3::kVarType); }

Status Load(FsmColor& v, const Json& j, LoadContext& ctx) { return LoadValue(v, j, ctx, codec::LoadColor); }
Json Save(const FsmColor& v) { return SaveValue(v, codec::SaveColor(v.constant())); }
void Copy(FsmColor& d, const FsmColor& s, const CloneMap*) { CopyParam(d, s, FsmColor::kVarType); }

// ---- Objects.

Status Load(FsmObject& v, const Json& j, LoadContext& ctx) {
  return LoadParam(v, j, ctx, FsmObject::kVarType, [&]() -> Status {
    // A string is a resource path, which makes sense only when the action gave an asset type; the
    // default void type allows references only.
    if (j.is_string()) {
      if (v.assetType() == typeid(void))
        return ctx.Fail("expected a reference {\"ref\": \"<id>\"}; this parameter takes no asset");
      Result<std::shared_ptr<Asset>> asset = LoadAssetOfType(v.assetType(), j.get<std::string>());
      if (!asset.ok()) return ctx.Fail(asset.message());
      v.SetConstantAsset(*asset);
      return Status::Ok();
    }
    if (!IsRef(j)) return ctx.Fail("expected a reference {\"ref\": \"<id>\"} or a resource path");
    // Puts the parameter in constant mode and drops any old asset first, because the reference
    // loader writes only the slot and knows nothing of modes.
    v.SetConstantObject(nullptr);
    return LoadObjectRef(v.objectSlot(), j, ctx);
  });
}
Json Save(const FsmObject& v) {
  if (v.mode() != FsmParamBase::Mode::Constant) return SaveBinding(v);
  // Only an asset has a written form here, its path, which Load accepts again as a string.
  if (const auto& a = v.asset()) return a->path();
  return nullptr;  // scene references are not written back, as elsewhere
}
void Copy(FsmObject& d, const FsmObject& s, const CloneMap* map) {
  CopyParam(d, s, FsmObject::kVarType);
  // The plain assignment left the slot on the source's object; this copies the reference again
  // with the clone map. The asset pointer and asset type need no such step.
  Codec<Ref<Object>>::Copy(d.objectSlot(), s.objectSlot(), map);
}

Status Load(FsmGameObject& v, const Json& j, LoadContext& ctx) {
  return LoadParam(v, j, ctx, FsmGameObject::kVarType, [&]() -> Status {
    if (!IsRef(j)) return ctx.Fail("expected a reference {\"ref\": \"<id>\"}");
    // Clears none or a binding before the slot is filled, since writing through the slot leaves
    // the mode alone.
    v.SetConstant(nullptr);
    return Codec<Ref<GameObject>>::Load(v.slot(), j, ctx);
  });
}
Json Save(const FsmGameObject& v) { return SaveValue(v, Codec<Ref<GameObject>>::Save(v.slot())); }
void Copy(FsmGameObject& d, const FsmGameObject& s, const CloneMap* map) {
  CopyParam(d, s, FsmGameObject::kVarType);
  Codec<Ref<GameObject>>::Copy(d.slot(), s.slot(), map);
}

// A string can only be "owner"; everything else goes to the game object parameter. Null therefore
// means a specified object that is none, which resolves to null and not to the owner.
Status Load(FsmOwnerDefault& v, const Json& j, LoadContext& ctx) {
  if (j.is_string()) {
    if (j.get<std::string>() != "owner")
      return ctx.Fail("expected \"owner\", a reference {\"ref\": \"<id>\"} or a binding");
    v.SetUseOwner();
    return Status::Ok();
  }
  v.SetSpecified();
  return Load(v.gameObject(), j, ctx);
}
Json Save(const FsmOwnerDefault& v) {
  if (v.usesOwner()) return "owner";
  return Save(v.gameObject());
}
void Copy(FsmOwnerDefault& d, const FsmOwnerDefault& s, const CloneMap* map) {
  // SetUseOwner also resets the inner parameter, so no binding is copied or noted for an object
  // that is not used.
  if (s.usesOwner()) {
    d.SetUseOwner();
    return;
  }
  d.SetSpecified();
  Copy(d.gameObject(), s.gameObject(), map);
}

// ---- Any value.

Status Load(FsmVar& v, const Json& j, LoadContext& ctx) {
  // No type is passed, so a binding may name a variable of any type. For a constant, the JSON form
  // picks the type.
  return LoadParam(v, j, ctx, std::nullopt, [&]() -> Status {
    // Integers must be tested before numbers in general, because is_number is true for both: 3
    // becomes an Int and 3.0 a Float.
    if (j.is_boolean()) {
      v.SetConstantOfType(FsmVarType::Bool).SetBool(j.get<bool>());
    } else if (j.is_number_integer()) {
      int x = 0;
      ENGINE_TRY(codec::LoadInt(x, j, ctx));
      v.SetConstantOfType(FsmVarType::Int).SetInt(x);
    } else if (j.is_number()) {
      float f = 0;
      ENGINE_TRY(codec::LoadFloat(f, j, ctx));
      v.SetConstantOfType(FsmVarType::Float).SetFloat(f);
    } else if (j.is_string()) {
      v.SetConstantOfType(FsmVarType::String).SetString(j.get<std::string>());
    } else if (j.is_array() && (j.size() == 2 || j.size() == 3)) {
      // Both lengths are read into a Vec3 and the array size decides what is kept, so [1, 2] is
      // stored as a Vector2 from the x and y parts.
      Vec3 p;
      ENGINE_TRY(codec::LoadVec3(p, j, ctx));
      if (j.size() == 2)
        v.SetConstantOfType(FsmVarType::Vector2).SetVector2(p.xy());
      else
        v.SetConstantOfType(FsmVarType::Vector3).SetVector3(p);
    } else if (IsRef(j)) {
      // A "component" key makes the constant an Object, even though the reference names a game
      // object; without it the constant is a GameObject.
      if (j.contains("component")) {
        FsmVariable& c = v.SetConstantOfType(FsmVarType::Object);
        return LoadObjectRef(c.objectSlot(), j, ctx);
      }
      FsmVariable& c = v.SetConstantOfType(FsmVarType::GameObject);
      return Codec<Ref<GameObject>>::Load(c.gameObjectSlot(), j, ctx);
    } else {
      return ctx.Fail("expected a value (number, bool, string, [x, y], [x, y, z], {\"ref\"}) or a binding");
    }
    return Status::Ok();
  });
}
Json Save(const FsmVar& v) {
  if (v.mode() != FsmParamBase::Mode::Constant) return SaveBinding(v);
  // Get cannot return null here, because constant mode was checked above.
  const FsmVariable& c = *v.Get();
  switch (c.type()) {
    case FsmVarType::Int:
      return c.GetInt();
    case FsmVarType::Float:
      return c.GetFloat();
    case FsmVarType::Bool:
      return c.GetBool();
    case FsmVarType::String:
      return c.GetString();
    case FsmVarType::Vector2:
      return Codec<Vec2>::Save(c.GetVector2());
    case FsmVarType::Vector3:
      return Codec<Vec3>::Save(c.GetVector3());
    case FsmVarType::Color:
      return codec::SaveColor(c.GetColor());
    // Object and GameObject constants end here and are written as null.
    default:
      return nullptr;
  }
}
void Copy(FsmVar& d, const FsmVar& s, const CloneMap* map) {
  CopyParam(d, s, std::nullopt);
  if (d.mode() != FsmParamBase::Mode::Constant) return;
  FsmVariable& dc = d.constant();
  const FsmVariable& sc = s.constant();
  // Both slots are copied whatever the constant's type is, so no switch on the type is needed to
  // carry references over to the clone.
  Codec<Ref<Object>>::Copy(dc.objectSlot(), sc.objectSlot(), map);
  Codec<Ref<GameObject>>::Copy(dc.gameObjectSlot(), sc.gameObjectSlot(), map);
}

// ---- Events and targets.

Status Load(FsmEvent& v, const Json& j, LoadContext& ctx) {
  if (j.is_null()) {
    v = FsmEvent::None();
    return Status::Ok();
  }
  if (!j.is_string()) return ctx.Fail("expected an event name");
  v = FsmEvent(j.get<std::string>());
  // Notes the address of `v` itself, so this must follow the assignment and the event must stay
  // where it is. None is not noted, as it names no event to check.
  if (!v.IsNone()) detail::NoteEventUse(v, ctx.fieldName);
  return Status::Ok();
}
Json Save(const FsmEvent& v) { return v.IsNone() ? Json(nullptr) : Json(v.name()); }
void Copy(FsmEvent& d, const FsmEvent& s, const CloneMap*) {
  d = s;
  if (!d.IsNone()) detail::NoteCopiedEventUse(d, s);
}

Status Load(FsmEventTarget& v, const Json& j, LoadContext& ctx) {
  if (j.is_string()) {
    int kind = 0;
    ENGINE_TRY(codec::LoadEnum(typeid(FsmEventTarget::Kind), kind, j, ctx));
    // The short form sets only the kind. Resetting first returns the other fields to their
    // defaults, so nothing remains from an earlier value.
    v = FsmEventTarget();
    v.target = static_cast<FsmEventTarget::Kind>(kind);
    return Status::Ok();
  }
  if (!j.is_object()) return ctx.Fail("expected an event target (\"self\", \"broadcast\" or an object)");
  // Field by field through the record's table, keeping the parameter's path.
  const TypeInfo* info = TypeRegistry::Get().Find(typeid(FsmEventTarget));
  if (!info) return ctx.Fail("FsmEventTarget is not registered");
  // Keys left out of the JSON keep these defaults. The reset comes before the loop because field
  // loaders note addresses inside `v`.
  v = FsmEventTarget();
  const std::string path = ctx.fieldName;
  for (auto it = j.begin(); it != j.end(); ++it) {
    // Nested loaders take their path from the context, so a binding in "fsmName" under "target" is
    // noted as "target.fsmName".
    ctx.fieldName = path + "." + it.key();
    const FieldInfo* f = info->FindField(it.key());
    Status s = f ? f->load(&v, it.value(), ctx) : ctx.Fail("unknown event target key");
    if (!s.ok()) {
      // The caller's path is put back on failure too; the status was already made with the longer
      // one.
      ctx.fieldName = path;
      return s;
    }
  }
  ctx.fieldName = path;
  return Status::Ok();
}
Json Save(const FsmEventTarget& v) { return codec::SaveRecord(typeid(FsmEventTarget), &v); }
// Goes through the registered fields, so each nested parameter gets its own Copy and notes its own
// bindings.
void Copy(FsmEventTarget& d, const FsmEventTarget& s, const CloneMap* map) {
  codec::CopyRecord(typeid(FsmEventTarget), &d, &s, map);
}

}  // namespace fsmcodec
}  // namespace engine
