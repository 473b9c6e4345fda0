#pragma once
// Hooks a component on the same object as a UI graphic can implement:
//  - IMeshModifier changes the graphic's mesh whenever it is rebuilt
//    (mirroring, outlines). Call Graphic::SetVerticesDirty after changing a
//    setting that affects the result.
//  - IMaterialModifier changes the material the graphic renders with
//    whenever it is rebuilt (grey switch). Call Graphic::SetMaterialDirty
//    after changing a setting that affects the result.
// Modifiers run in component order; enabling or disabling one that is a
// Component rebuilds the graphic's mesh and material automatically.

#include <memory>

namespace engine {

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

}  // namespace engine
