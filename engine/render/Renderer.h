#pragma once
// Base of everything a camera draws. Enabled renderers are kept in one list
// that cameras sort by sorting layer, then order, then depth.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Material;
class RenderContext;

class Renderer : public Component {
 public:
  ~Renderer() override;

  std::string m_sortingLayerName = "Default";
  int m_sortingOrder = 0;
  std::shared_ptr<Material> m_material;

  const std::string& sortingLayerName() const { return m_sortingLayerName; }
  void SetSortingLayerName(std::string name) { m_sortingLayerName = std::move(name); }
  int sortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int order) { m_sortingOrder = order; }
  const std::shared_ptr<Material>& material() const { return m_material; }
  void SetMaterial(std::shared_ptr<Material> m) { m_material = std::move(m); }

  virtual void Render(RenderContext& ctx) = 0;
  // Drawn after every camera, above everything they drew (screen-overlay
  // canvases), in sorting order.
  virtual bool drawnAboveCameras() const { return false; }

  // Enabled renderers of active objects, in the order they were enabled.
  static const std::vector<Renderer*>& All();

 protected:
  // Subclasses that override these call them first.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
