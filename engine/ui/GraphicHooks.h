#pragma once
// Hooks a component on the same object as a UI graphic can implement:
//  - IMeshModifier changes the graphic's mesh whenever it is rebuilt
//    (mirroring, outlines). Call Graphic::SetVerticesDirty after changing a
//    setting that affects the result.
//  - IMaterialModifier changes the material the graphic renders with
//    whenever it is rebuilt (grey switch). Call Graphic::SetMaterialDirty
//    after changing a setting that affects the result.
//  - ICanvasRaycastFilter decides, for a pointer over the graphic's rectangle,
//    whether it hits the graphic; a pointer it refuses goes through to what
//    lies below (a blocker with holes).
// Modifiers run in component order; enabling or disabling one that is a
// Component rebuilds the graphic's mesh and material automatically.

#include <memory>

#include "engine/math/Vec.h"

namespace engine {

class Camera;
class Material;
class VertexHelper;

class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

class IMaterialModifier {
 public:
  virtual ~IMaterialModifier() = default;
  // Returns the material to render with, given the one built so far.
  virtual std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) = 0;
};

class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine
