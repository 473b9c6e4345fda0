#pragma once
// Sits on a drag source beside its IDrag and hands the drags it starts to the
// drag manager. Derived components decide when a pointer gesture becomes a
// drag and call startDrag.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lockwise {

class IDrag;

class DragComponent : public engine::Component {
 protected:
  void Start() override;
  // Starts a drag through the IDrag unless one is already in progress (one
  // drag at a time, whatever the fingers do); true when one started.
  virtual bool startDrag();

  // The IDrag component on the same object, taken at start; null once it is destroyed.
  IDrag* iDrag() const { return m_IDragComponent ? m_IDrag : nullptr; }

 private:
  IDrag* m_IDrag = nullptr;
  engine::Ref<engine::Component> m_IDragComponent;  // the same object as m_IDrag
};

}  // namespace lockwise
