/*
 * Sorts cameras and renderers into vectors reused between frames, then issues one frame's drawing.
 * A camera with an effect that reads its picture is first drawn into an offscreen image, and the
 * earlier target is restored just before that effect applies. The image is shared by such cameras,
 * so its picture holds only until the next one draws.
 */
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
#include "engine/render/backend/Texture.h"

namespace engine {

CameraEffect* RenderSystem::ImageReader(const Camera& camera) {
  // Only an opaque solid clear qualifies: the image holds nothing of what earlier cameras drew, so
  // a camera that lets them show through has to draw straight to the target.
  if (camera.m_clearFlags != Camera::ClearFlags::SolidColor || camera.backgroundColor().a < 1) return nullptr;
  for (const auto& c : camera.gameObject()->components())
    if (auto* effect = dynamic_cast<CameraEffect*>(c.get());
        effect && effect->isActiveAndEnabled() && effect->ReadsImage())
      return effect;
  return nullptr;
}

const std::shared_ptr<Texture>& RenderSystem::CameraImage(RenderDevice& device) {
  // The size comes from the current target, so call this before switching targets. A failed
  // creation stays null and is tried again on the next call.
  const int w = device.targetWidth(), h = device.targetHeight();
  if (!m_cameraImage || m_cameraImageDevice != device.generation() || m_cameraImage->width() != w ||
      m_cameraImage->height() != h) {
    m_cameraImage = device.CreateTargetTexture(w, h);
    m_cameraImageDevice = device.generation();
  }
  return m_cameraImage;
}

void RenderSystem::RenderFrame(RenderDevice& device) {
  // Both sorts are stable through the position tie-break; std::stable_sort
  // would allocate a buffer every frame.
  m_cameras.clear();
  // The position is the size before the push, so depths 1, 0, 0 get positions 0, 1, 2 and draw in
  // the order 1, 2, 0.
  for (Camera* cam : Camera::allCameras()) m_cameras.push_back({cam->depth(), m_cameras.size(), cam});
  std::sort(m_cameras.begin(), m_cameras.end(), [](const CameraItem& a, const CameraItem& b) {
    return a.depth != b.depth ? a.depth < b.depth : a.position < b.position;
  });
  if (m_cameras.empty()) device.Clear(Color::Black());

  for (const CameraItem& camItem : m_cameras) {
    Camera* cam = camItem.camera;
    // An effect that reads the picture gets it drawn into an image instead.
    CameraEffect* reader = ImageReader(*cam);
    std::shared_ptr<Texture> screen;
    if (reader) {
      screen = device.target();
      const std::shared_ptr<Texture>& image = CameraImage(device);
      // Without an image the camera draws straight to the target, and its effect still applies
      // below but with a null cameraImage.
      if (!image || !device.SetTarget(image)) reader = nullptr;
    }
    if (cam->m_clearFlags == Camera::ClearFlags::SolidColor) device.Clear(cam->backgroundColor());
    m_items.clear();
    for (Renderer* r : Renderer::All()) {
      if (r->drawnAboveCameras()) continue;
      const float z = r->transform()->position().z;
      if (!cam->InClipRange(z)) continue;
      m_items.push_back(
          {SortingLayers::IndexOf(r->sortingLayerName()), r->sortingOrder(), z, m_items.size(), r});
    }
    std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      if (a.z != b.z) return a.z > b.z;
      return a.position < b.position;
    });
    RenderContext ctx(device, *cam);
    for (const Item& item : m_items) item.renderer->Render(ctx);
    for (const auto& c : cam->gameObject()->components()) {
      auto* effect = dynamic_cast<CameraEffect*>(c.get());
      if (!effect || !effect->isActiveAndEnabled()) continue;
      if (effect != reader) {
        effect->Apply(ctx);
        continue;
      }
      device.SetTarget(screen);
      ctx.SetCameraImage(m_cameraImage);
      effect->Apply(ctx);
      ctx.SetCameraImage(nullptr);
      // Cleared so that later effects take the plain branch and the restore after the loop is
      // skipped.
      reader = nullptr;
    }
    // A reader that went away during the pass leaves the picture unshown.
    if (reader) device.SetTarget(screen);
  }
  if (m_cameras.empty()) return;

  m_items.clear();
  for (Renderer* r : Renderer::All())
    if (r->drawnAboveCameras()) m_items.push_back({0, r->sortingOrder(), 0, m_items.size(), r});
  std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
    return a.order != b.order ? a.order < b.order : a.position < b.position;
  });
  // The list is sorted by depth, so this is the camera drawn last; the early return above
  // guarantees there is one.
  RenderContext ctx(device, *m_cameras.back().camera);
  for (const Item& item : m_items) item.renderer->Render(ctx);
}

}  // namespace engine
