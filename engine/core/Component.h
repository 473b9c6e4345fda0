#pragma once
// A component lives on a GameObject and receives the lifecycle hooks while it is
// enabled and its object is active in the hierarchy.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class HostedWork;

class Component : public Object {
 public:
  Component();
  ~Component() override;

  GameObject* gameObject() const { return m_gameObject; }
  Transform* transform() const;
  const std::string& tag() const;

  bool enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return m_hooksEnabled; }

  // Update order: lower values run first; equal values run in creation order.
  int executionOrder() const { return m_executionOrder; }

  template <class T>
  T* GetComponent() const;

  // Work this component hosts (its routines); null until installed. The
  // component owns it; installing replaces and deletes the one there was.
  HostedWork* hostedWork() const { return m_hostedWork; }
  void SetHostedWork(HostedWork* work);

 protected:
  friend class GameObject;
  friend class World;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The empty Update and LateUpdate note that they ran, and the world stops
  // calling them: a component without its own hook costs nothing a frame.
  // Overrides never call these two.
  virtual void Update() { m_noUpdate = true; }
  virtual void LateUpdate() { m_noLateUpdate = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  void SetExecutionOrder(int order) { m_executionOrder = order; }

 private:
  GameObject* m_gameObject = nullptr;
  HostedWork* m_hostedWork = nullptr;
  int m_executionOrder = 0;
  bool m_enabled = true;
  bool m_hooksEnabled = false;  // OnEnable ran and OnDisable has not
  bool m_awoken = false;
  bool m_started = false;
  bool m_inUpdateList = false;
  bool m_noUpdate = false;      // Update is the empty one
  bool m_noLateUpdate = false;  // LateUpdate is the empty one
};

}  // namespace engine
