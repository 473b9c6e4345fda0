// JSON forms of a machine's variables and states, and the generic action
// loader: an action's parameters go through its registered field table.

#include "engine/fsm/FsmCodec.h"
#include "engine/fsm/FsmLoadScope.h"

namespace engine::fsmcodec {
namespace {

// Restores the context's field path when a read is done.
class FieldPath {
 public:
  explicit FieldPath(LoadContext& ctx) : m_ctx(ctx), m_saved(ctx.fieldName) {}
  // Runs on early error returns too, so a failed load leaves the caller's path as it was.
  ~FieldPath() { m_ctx.fieldName = m_saved; }
  const std::string& base() const { return m_saved; }
  void Set(std::string path) { m_ctx.fieldName = std::move(path); }

 private:
  LoadContext& m_ctx;
  std::string m_saved;
};

// Scalars, strings, vectors and colors are read into a local and stored only on success, so a
// failed read keeps the variable's old value. The two reference types hand out their slot instead,
// because the target may not exist until later.
Status LoadVariableValue(FsmVariable& v, const Json& j, LoadContext& ctx) {
  switch (v.type()) {
    case FsmVarType::Int: {
      int x = 0;
      ENGINE_TRY(codec::LoadInt(x, j, ctx));
      v.SetInt(x);
      return Status::Ok();
    }
    case FsmVarType::Float: {
      float f = 0;
      ENGINE_TRY(codec::LoadFloat(f, j, ctx));
      v.SetFloat(f);
      return Status::Ok();
    }
    case FsmVarType::Bool: {
      bool b = false;
      ENGINE_TRY(codec::LoadBool(b, j, ctx));
      v.SetBool(b);
      return Status::Ok();
    }
    case FsmVarType::String: {
      std::string s;
      ENGINE_TRY(codec::LoadString(s, j, ctx));
      v.SetString(s);
      return Status::Ok();
    }
    case FsmVarType::Vector2: {
      Vec2 p;
      ENGINE_TRY(codec::LoadVec2(p, j, ctx));
      v.SetVector2(p);
      return Status::Ok();
    }
    case FsmVarType::Vector3: {
      Vec3 p;
      ENGINE_TRY(codec::LoadVec3(p, j, ctx));
      v.SetVector3(p);
      return Status::Ok();
    }
    case FsmVarType::Color: {
      Color c;
      ENGINE_TRY(codec::LoadColor(c, j, ctx));
      v.SetColor(c);
      return Status::Ok();
    }
    case FsmVarType::Object: {
      // The callback keeps this address and may run after the return, so the variable must not
      // move before the reference resolves.
      Ref<Object>* slot = &v.objectSlot();
      return codec::LoadRef(
          j, ctx, false,
          [slot](Object* o) {
            *slot = Ref<Object>(o);
            return Status::Ok();
          },
          [](GameObject& go, const std::string& component) -> Object* {
            // An empty component name means the game object itself; otherwise the first component
            // of the named type, or of a type derived from it, is taken.
            if (component.empty()) return &go;
            const TypeInfo* type = TypeRegistry::Get().Find(component);
            for (const auto& c : go.components()) {
              const TypeInfo* ct = TypeRegistry::Get().TypeOf(*c);
              // An unregistered name gives a null type, which matches nothing, so the lookup ends
              // in nullptr.
              if (type && ct && ct->IsA(*type)) return c.get();
            }
            return nullptr;
          });
    }
    case FsmVarType::GameObject:
      return Codec<Ref<GameObject>>::Load(v.gameObjectSlot(), j, ctx);
  }
  return Status::Ok();
}

Json SaveVariableValue(const FsmVariable& v) {
  switch (v.type()) {
    case FsmVarType::Int:
      return v.GetInt();
    case FsmVarType::Float:
      return v.GetFloat();
    case FsmVarType::Bool:
      return v.GetBool();
    case FsmVarType::String:
      return v.GetString();
    case FsmVarType::Vector2:
      return Codec<Vec2>::Save(v.GetVector2());
    case FsmVarType::Vector3:
      return Codec<Vec3>::Save(v.GetVector3());
    case FsmVarType::Color:
      return codec::SaveColor(v.GetColor());
    // Object and game object references give null, which Save takes as "no value" and leaves the
    // key out.
    default:
      return nullptr;
  }
}

// For state path "Fsm.states[Idle]", index 1 and type "SetIntValue" this gives
// "Fsm.states[Idle].actions[1:SetIntValue]"; with an empty type it ends in ".actions[1]".
std::string ActionPath(const std::string& state, size_t index, const std::string& type) {
  return state + ".actions[" + std::to_string(index) + (type.empty() ? "" : ":" + type) + "]";
}

const TypeInfo* ActionBase() {
  // Looked up once and kept, a null result included, so FsmStateAction must be registered before
  // the first action loads.
  static const TypeInfo* base = TypeRegistry::Get().Find(typeid(FsmStateAction));
  return base;
}

// Builds one action and hands it to the state only after every parameter has loaded; on an error
// the half-filled action is destroyed with its unique_ptr.
Status LoadAction(FsmState& state, const Json& j, LoadContext& ctx, const std::string& statePath,
                  size_t index) {
  // The type is not known yet, so early errors name the action by index alone.
  ctx.fieldName = ActionPath(statePath, index, "");
  if (!j.is_object()) return ctx.Fail("an action must be a JSON object");
  auto t = j.find("type");
  if (t == j.end() || !t->is_string()) return ctx.Fail("an action needs a \"type\"");
  const std::string type = t->get<std::string>();
  const TypeInfo* info = TypeRegistry::Get().Find(type);
  // A name registered as another kind, without a factory or outside the FsmStateAction family gets
  // the same error as an unknown one, before anything is created.
  if (!info || info->kind != TypeKind::Action || !info->createObject || !ActionBase() ||
      !info->IsA(*ActionBase()))
    return ctx.Fail("unknown action type \"" + type + "\"");

  std::unique_ptr<Object> object = info->createObject();
  std::unique_ptr<FsmStateAction> action(dynamic_cast<FsmStateAction*>(object.release()));
  action->SetName(type);
  // Reset comes before the fields, so parameters missing from the JSON keep the defaults it sets.
  action->Reset();
  void* typed = info->castObject(action.get());
  const std::string path = ActionPath(statePath, index, type);
  {
    // The scope refers to the action, so it spans the field loads and closes before the action is
    // moved into the state.
    detail::FsmLoadScope scope(*action);
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.key() == "type") continue;
      ctx.fieldName = path + "." + it.key();
      const FieldInfo* f = info->FindField(it.key());
      if (!f) {
        // Checked after the field lookup, so an action that registers a field called "comment"
        // still gets its value.
        if (it.key() == "comment") continue;
        return ctx.Fail("unknown parameter \"" + it.key() + "\" of action " + type);
      }
      ENGINE_TRY(f->load(typed, it.value(), ctx));
    }
  }
  state.AddAction(std::move(action));
  return Status::Ok();
}

// Adds a state to the list once all its keys have loaded. The name is read ahead of the key loop
// because the paths of later messages contain it: "Fsm.states[0]" becomes "Fsm.states[Idle]".
Status LoadState(FsmStateList& list, const Json& j, LoadContext& ctx, const std::string& base, size_t index) {
  ctx.fieldName = base + "[" + std::to_string(index) + "]";
  if (!j.is_object()) return ctx.Fail("a state must be a JSON object");
  auto n = j.find("name");
  if (n == j.end() || !n->is_string() || n->get<std::string>().empty())
    return ctx.Fail("a state needs a \"name\"");
  const std::string name = n->get<std::string>();
  // Transitions and the start state find states by name, so names must be unique.
  for (const auto& existing : list.states)
    if (existing->name() == name) return ctx.Fail("duplicate state \"" + name + "\"");
  const std::string path = base + "[" + name + "]";
  auto state = std::make_unique<FsmState>(name);
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    ctx.fieldName = path + "." + key;
    if (key == "name" || key == "comment") continue;
    if (key == "actions") {
      if (!it->is_array()) return ctx.Fail("expected an array of actions");
      for (size_t i = 0; i < it->size(); ++i) ENGINE_TRY(LoadAction(*state, (*it)[i], ctx, path, i));
    } else if (key == "transitions") {
      if (!it->is_object()) return ctx.Fail("expected an object: event -> state");
      for (auto tr = it->begin(); tr != it->end(); ++tr) {
        ctx.fieldName = path + ".transitions." + tr.key();
        if (!tr->is_string()) return ctx.Fail("expected a state name");
        // Targets stay plain names here, since the state they name may come later in the array;
        // ValidateLoaded checks them.
        state->SetTransition(tr.key(), tr->get<std::string>());
      }
    } else {
      return ctx.Fail("unknown state key (a state has \"name\", \"actions\", \"transitions\")");
    }
  }
  list.states.push_back(std::move(state));
  return Status::Ok();
}

}  // namespace

// ---- Variables.

Status LoadVariable(FsmVariables& vars, const Json& j, LoadContext& ctx) {
  if (!j.is_object()) return ctx.Fail("a variable is { \"name\", \"type\", \"value\"? }");
  auto n = j.find("name");
  auto t = j.find("type");
  if (n == j.end() || !n->is_string() || n->get<std::string>().empty())
    return ctx.Fail("a variable needs a \"name\"");
  const std::string name = n->get<std::string>();
  if (t == j.end() || !t->is_string()) return ctx.Fail("variable \"" + name + "\" needs a \"type\"");
  const std::optional<FsmVarType> type = FsmVarTypeFromName(t->get<std::string>());
  if (!type)
    return ctx.Fail("variable \"" + name + "\": unknown type \"" + t->get<std::string>() +
                    "\" (int, float, bool, string, vector2, vector3, color, object, gameObject)");
  // Parameters bind by name, so a name may occur only once.
  if (vars.Find(name)) return ctx.Fail("duplicate variable \"" + name + "\"");
  // The type is fixed before the loop because LoadVariableValue picks its reader from it; without
  // a "value" key the variable keeps its initial value.
  FsmVariable* v = vars.Add(name, *type);
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "name" || it.key() == "type" || it.key() == "comment") continue;
    if (it.key() != "value") return ctx.Fail("variable \"" + name + "\": unknown key \"" + it.key() + "\"");
    Status s = LoadVariableValue(*v, it.value(), ctx);
    if (!s.ok()) return Status::Error(s.message() + " (variable \"" + name + "\")");
  }
  return Status::Ok();
}

Status Load(FsmVariables& v, const Json& j, LoadContext& ctx) {
  if (!j.is_array()) return ctx.Fail("expected an array of variables");
  // Loads into a temporary, so an error in any entry leaves v untouched.
  FsmVariables loaded;
  for (const Json& e : j) ENGINE_TRY(LoadVariable(loaded, e, ctx));
  // References resolve later into the variables themselves: move them, don't copy.
  v = std::move(loaded);
  return Status::Ok();
}

Json Save(const FsmVariables& v) {
  Json a = Json::array();
  for (size_t i = 0; i < v.size(); ++i) {
    const FsmVariable& var = v[i];
    Json e = {{"name", var.name()}, {"type", std::string(FsmVarTypeName(var.type()))}};
    Json value = SaveVariableValue(var);
    if (!value.is_null()) e["value"] = std::move(value);
    a.push_back(std::move(e));
  }
  return a;
}

void Copy(FsmVariables& d, const FsmVariables& s, const CloneMap* map) {
  d.Clear();
  for (size_t i = 0; i < s.size(); ++i) {
    FsmVariable* v = d.Add(s[i].name(), s[i].type());
    // The types are equal, so AssignFrom succeeds; it also carries over a held asset, which the
    // slot copies below do not touch.
    v->AssignFrom(s[i]);
    // Overwrites the references just assigned with ones passed through the clone map, so it must
    // follow AssignFrom.
    Codec<Ref<Object>>::Copy(v->objectSlot(), s[i].objectSlot(), map);
    Codec<Ref<GameObject>>::Copy(v->gameObjectSlot(), s[i].gameObjectSlot(), map);
  }
}

// ---- States.

Status Load(FsmStateList& v, const Json& j, LoadContext& ctx) {
  FieldPath restore(ctx);
  if (!j.is_array()) return ctx.Fail("expected an array of states");
  // Without a path from the caller, messages start at "Fsm.states".
  const std::string base = restore.base().empty() ? std::string("Fsm.states") : restore.base();
  FsmStateList loaded;
  for (size_t i = 0; i < j.size(); ++i) ENGINE_TRY(LoadState(loaded, j[i], ctx, base, i));
  // The old states are replaced only after all the new ones have loaded.
  v.states = std::move(loaded.states);
  return Status::Ok();
}

Json Save(const FsmStateList& v) {
  Json states = Json::array();
  for (const auto& st : v.states) {
    Json actions = Json::array();
    for (const auto& a : st->actions()) {
      const TypeInfo* info = TypeRegistry::Get().TypeOf(*a);
      // An action whose type is not registered has no field table to save from, so it is left out.
      if (!info) continue;
      Json aj = info->SaveFields(info->castObject(a.get()));
      aj["type"] = info->name;
      actions.push_back(std::move(aj));
    }
    Json sj = {{"name", st->name()}, {"actions", std::move(actions)}};
    if (!st->transitions().empty()) sj["transitions"] = st->transitions();
    states.push_back(std::move(sj));
  }
  return states;
}

void Copy(FsmStateList& d, const FsmStateList& s, const CloneMap* map) {
  d.states.clear();
  for (const auto& src : s.states) {
    // The copy starts unprepared, with index -1 and no resolved transitions, even if the source
    // was prepared. Transitions hold names, so they need no remapping.
    auto st = std::make_unique<FsmState>(src->name());
    for (const auto& [event, target] : src->transitions()) st->SetTransition(event, target);
    for (const auto& a : src->actions()) {
      const TypeInfo* info = TypeRegistry::Get().TypeOf(*a);
      if (!info || !info->createObject) continue;
      std::unique_ptr<Object> object = info->createObject();
      std::unique_ptr<FsmStateAction> copy(dynamic_cast<FsmStateAction*>(object.release()));
      // Set before AddAction, which fills in the type name only when the name is empty.
      copy->SetName(a->name());
      {
        detail::FsmLoadScope scope(*copy, a.get());
        info->CopyFields(info->castObject(copy.get()), info->castObject(a.get()), map);
      }
      st->AddAction(std::move(copy));
    }
    d.states.push_back(std::move(st));
  }
}

}  // namespace engine::fsmcodec
