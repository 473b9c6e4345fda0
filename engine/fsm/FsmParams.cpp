/*
 * Implements the parameter setters and event target factories that need complete object types.
 * SetValue and SetAsset write through to a resolved variable, or else to the parameter's own
 * storage without changing its mode, while the SetConstant family drops the binding first. An
 * FsmObject holding an asset keeps both a reference and a shared pointer to it, and the setters
 * update the two together.
 */
#include "engine/fsm/FsmParams.h"

#include "engine/core/GameObject.h"
#include "engine/fsm/Fsm.h"
#include "engine/resources/Asset.h"

namespace engine {

void FsmObject::SetValue(Object* o) {
  if (m_var) {
    m_var->SetObject(o);
    return;
  }
  m_object = Ref<Object>(o);
  m_asset.reset();
}

void FsmObject::SetAsset(std::shared_ptr<Asset> a) {
  if (m_var) {
    m_var->SetAsset(std::move(a));
    return;
  }
  // The raw pointer must be taken before the move empties `a`.
  m_object = Ref<Object>(a.get());
  m_asset = std::move(a);
}

void FsmObject::SetConstantAsset(std::shared_ptr<Asset> a) {
  SetConstantMode();
  m_object = Ref<Object>(a.get());
  m_asset = std::move(a);
}

void FsmObject::SetConstantObject(Object* o) {
  SetConstantMode();
  m_object = Ref<Object>(o);
  m_asset.reset();
}

FsmGameObject::FsmGameObject(GameObject* go) : m_value(go) {}

GameObject* FsmGameObject::Value() const { return m_var ? m_var->GetGameObject() : m_value.Get(); }

void FsmGameObject::SetValue(GameObject* go) {
  if (m_var)
    m_var->SetGameObject(go);
  else
    m_value = Ref<GameObject>(go);
}

void FsmGameObject::SetConstant(GameObject* go) {
  SetConstantMode();
  m_value = Ref<GameObject>(go);
}

FsmVariable& FsmVar::SetConstantOfType(FsmVarType type) {
  SetConstantMode();
  // Replaces the whole variable, so no value of an earlier type remains. The returned reference is
  // to the member, for the caller to fill in.
  m_constant = FsmVariable(std::string(), type);
  return m_constant;
}

// A null `go` still counts as specified, so Resolve gives null and not the owner.
FsmOwnerDefault FsmOwnerDefault::Of(GameObject* go) {
  FsmOwnerDefault d;
  d.m_option = Option::SpecifyGameObject;
  d.m_gameObject.SetConstant(go);
  return d;
}

FsmEventTarget FsmEventTarget::Broadcast(bool excludeSelf) {
  FsmEventTarget t;
  t.target = Kind::Broadcast;
  t.excludeSelf = excludeSelf;
  return t;
}

FsmEventTarget FsmEventTarget::MachineOn(GameObject* go, std::string fsmName) {
  FsmEventTarget t;
  t.target = Kind::GameObjectFsm;
  // Null means the sender's own object here, which is why it is not passed to Of.
  t.gameObject = go ? FsmOwnerDefault::Of(go) : FsmOwnerDefault::Owner();
  t.fsmName = std::move(fsmName);
  return t;
}

FsmEventTarget FsmEventTarget::MachinesOn(GameObject* go, bool withChildren) {
  FsmEventTarget t;
  t.target = Kind::GameObject;
  t.gameObject = go ? FsmOwnerDefault::Of(go) : FsmOwnerDefault::Owner();
  t.sendToChildren = withChildren;
  return t;
}

FsmEventTarget FsmEventTarget::Machine(Fsm* fsm) {
  FsmEventTarget t;
  t.target = Kind::FsmComponent;
  t.fsmComponent = Ref<Fsm>(fsm);
  return t;
}

}  // namespace engine
