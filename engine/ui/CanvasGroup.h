#pragma once
// Alpha and interaction switches for a whole UI subtree. Groups multiply
// down the hierarchy until one ignores its parents.

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
 public:
  float m_alpha = 1;
  bool m_interactable = true;
  bool m_blocksRaycasts = true;
  bool m_ignoreParentGroups = false;

  float alpha() const { return m_alpha; }
  void SetAlpha(float a) { m_alpha = a; }
  bool interactable() const { return m_interactable; }
  void SetInteractable(bool i) { m_interactable = i; }
  bool blocksRaycasts() const { return m_blocksRaycasts; }
  void SetBlocksRaycasts(bool b) { m_blocksRaycasts = b; }
  bool ignoreParentGroups() const { return m_ignoreParentGroups; }
  void SetIgnoreParentGroups(bool i) { m_ignoreParentGroups = i; }

  // The combined values of the enabled groups on `go` and above.
  static float AlphaOf(const GameObject* go);
  static bool AllowsInteraction(const GameObject* go);
  static bool AllowsRaycasts(const GameObject* go);

  ~CanvasGroup() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
