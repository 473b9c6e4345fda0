#pragma once
// Plays a controller on an object shaped like the shipped robot (a sprite
// with the children "Body" and "Shadow" its clips animate) over a few
// seconds: every state of every layer is started twice and the pose advanced.

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace fuzzsupport {

inline void RunAnimator(const std::shared_ptr<engine::AnimatorController>& controller) {
  auto root = engine::GameObject::CreateDetached("Robot", false);
  root->AddComponent<engine::SpriteRenderer>();
  for (const char* name : {"Body", "Shadow"}) {
    auto child = engine::GameObject::CreateDetached(name, false);
    child->AddComponent<engine::SpriteRenderer>();
    root->AdoptChild(std::move(child));
  }
  auto* animator = root->AddComponent<engine::Animator>();
  engine::World::Get().AddRoot(std::move(root));
  animator->SetController(controller);
  for (int i = 0; i < 30; ++i) animator->Update(0.1f);
  for (size_t l = 0; l < controller->layers().size(); ++l)
    for (const engine::AnimatorState& state : controller->layers()[l].states) {
      animator->Play(state.name, static_cast<int>(l));
      animator->Update(0.25f);
      animator->Play(state.name, static_cast<int>(l), 0.5f);
      animator->Update(1.0f);
    }
}

}  // namespace fuzzsupport
