#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffect.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/backend/RenderDevice.h"

namespace engine {

void RenderSystem::RenderFrame(RenderDevice& device) {
  std::vector<Camera*>& cameras = m_cameras;
  cameras.assign(Camera::allCameras().begin(), Camera::allCameras().end());
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  if (cameras.empty()) device.Clear(Color::Black());

  for (Camera* cam : cameras) {
    if (cam->m_clearFlags == Camera::ClearFlags::SolidColor) device.Clear(cam->backgroundColor());
    m_items.clear();
    for (Renderer* r : Renderer::All()) {
      const float z = r->transform()->position().z;
      if (!cam->InClipRange(z)) continue;
      m_items.push_back({SortingLayers::IndexOf(r->sortingLayerName()), r->sortingOrder(), z, r});
    }
    std::stable_sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      return a.z > b.z;
    });
    RenderContext ctx(device, *cam);
    for (const Item& item : m_items) item.renderer->Render(ctx);
    for (const auto& c : cam->gameObject()->components())
      if (auto* effect = dynamic_cast<CameraEffect*>(c.get()); effect && effect->isActiveAndEnabled())
        effect->Apply(ctx);
  }
}

}  // namespace engine
