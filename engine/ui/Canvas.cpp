/*
 * Fits screen-mode root canvases to the screen and draws canvas trees through cameras. Placement
 * runs on enable, in LateUpdate and again inside Render, so drawing uses the current screen size
 * and camera position. Render first checks that this canvas sorts itself and that the drawing
 * camera is the right one, then passes a DrawVisitor to WalkCanvas, which draws the nodes it is
 * given. Mode and scale come from the root canvas and sorting from the sorting root; both are
 * found by climbing the parents on each call, so reparenting takes effect at once.
 */
#include "engine/ui/Canvas.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/backend/RenderDevice.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiComponentKind.h"

namespace engine {
namespace {

// The camera the frame's last pass draws with: overlays are drawn there.
const Camera* LastCamera() {
  const Camera* best = nullptr;
  // On equal depth the later camera in the list wins: depths 0, 1, 1 pick the third. Without
  // cameras the result is null.
  for (const Camera* c : Camera::allCameras())
    if (!best || c->depth() >= best->depth()) best = c;
  return best;
}

bool Usable(const Camera* c) { return c && c->isActiveAndEnabled(); }

class DrawVisitor final : public CanvasVisitor {
 public:
  DrawVisitor(RenderDevice& device, const Affine2D& worldToScreen)
      : m_device(device), m_toScreen(worldToScreen) {
    m_screen = {0, 0, static_cast<float>(device.targetWidth()), static_cast<float>(device.targetHeight())};
  }
  ~DrawVisitor() override {
    // Without this, whatever the device draws next would still be cut by the last node's clip.
    if (m_clipped) m_device.SetClip(std::nullopt);
  }

  void Visit(const CanvasNode& node) override {
    // The device's clip is touched only when it changes, so neighbouring nodes under the same clip
    // share one SetClip call.
    if (node.hasClip != m_clipped || (node.hasClip && !(node.clip == m_clip))) {
      m_device.SetClip(node.hasClip ? std::optional<Rect>(node.clip) : std::nullopt);
      m_clipped = node.hasClip;
      m_clip = node.clip;
    }
    const Rect cull = node.hasClip ? IntersectRects(node.clip, m_screen) : m_screen;
    node.graphic->DrawOnScreen(m_device, m_toScreen * node.world, node.rect, node.alpha, cull, node.depth);
  }

 private:
  RenderDevice& m_device;
  Affine2D m_toScreen;
  Rect m_screen;
  Rect m_clip{};
  bool m_clipped = false;
};

}  // namespace

Camera* Canvas::worldCamera() const { return m_worldCamera.Get(); }
void Canvas::SetWorldCamera(Camera* camera) { m_worldCamera = camera; }

Canvas::RenderMode Canvas::renderMode() const { return rootCanvas()->m_renderMode; }

float Canvas::scaleFactor() const { return rootCanvas()->m_scaleFactor; }

float Canvas::referencePixelsPerUnit() const { return rootCanvas()->m_referencePixelsPerUnit; }

Canvas* Canvas::parentCanvas() const {
  if (!gameObject()) return nullptr;
  // The search starts above this object, so a canvas never finds itself. Disabled canvases are
  // skipped: their nested canvases attach to the next enabled one up, or become roots.
  for (GameObject* go = gameObject()->parent(); go; go = go->parent())
    for (const auto& c : go->components())
      if ((UiKindOf(*c) & kUiCanvas) && c->enabled()) return static_cast<Canvas*>(c.get());
  return nullptr;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (Canvas* p = c->parentCanvas()) c = p;
  return const_cast<Canvas*>(c);
}

// With root A, B inside it overriding sorting and a plain C inside B, C climbs to B and stops
// there.
Canvas* Canvas::sortingRoot() const {
  const Canvas* c = this;
  while (!c->m_overrideSorting) {
    Canvas* p = c->parentCanvas();
    if (!p) break;
    c = p;
  }
  return const_cast<Canvas*>(c);
}

int Canvas::sortingLayerIndex() const { return SortingLayers::IndexOf(sortingRoot()->m_sortingLayerName); }

int Canvas::effectiveSortingOrder() const { return sortingRoot()->m_sortingOrder; }

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  Camera* cam = root->m_worldCamera.Get();
  switch (root->m_renderMode) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      // Null makes placement and Render take their overlay path.
      return Usable(cam) ? cam : nullptr;
    case RenderMode::WorldSpace:
      return Usable(cam) ? cam : Camera::main();
  }
  return nullptr;
}

Affine2D Canvas::worldToScreen() const {
  const Camera* cam = eventCamera();
  return cam ? cam->WorldToScreenMatrix() : Affine2D{};
}

void Canvas::UpdateRootPlacement() {
  if (!isRootCanvas() || m_renderMode == RenderMode::WorldSpace) return;
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt) return;
  // The scaler must run before m_scaleFactor is read below, or the size would lag behind a screen
  // change.
  if (auto* scaler = gameObject()->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
    scaler->Handle();
  // Guards the divisions below. A 1920x1080 screen at factor 2 gives a 960x540 canvas, which the
  // scale of 2 brings back to full size.
  const float sf = m_scaleFactor > 0 ? m_scaleFactor : 1;
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta({w / sf, h / sf});
  rt->SetLocalEulerAngles({0, 0, 0});
  const Camera* cam = eventCamera();
  if (!cam) {
    // Overlay: world units are screen pixels.
    rt->SetLocalScale({sf, sf, 1});
    rt->SetPosition({w / 2, h / 2, 0});
    return;
  }
  // At 0.01 world units per pixel and factor 2 the scale is 0.02, so 960 canvas units span 19.2
  // world units, or 1920 pixels.
  const float s = cam->UnitsPerPixel() * sf;
  rt->SetLocalScale({s, s, 1});
  const Vec3 c = cam->transform()->position();
  rt->SetPosition({c.x, c.y, c.z + m_planeDistance});
}

void Canvas::OnEnable() {
  Renderer::OnEnable();
  UpdateRootPlacement();
}

void Canvas::LateUpdate() { UpdateRootPlacement(); }

bool Canvas::drawnAboveCameras() const {
  return rootCanvas()->m_renderMode == RenderMode::ScreenSpaceOverlay;
}

void Canvas::Render(RenderContext& ctx) {
  if (sortingRoot() != this) return;  // drawn by the canvas that sorts it
  Canvas* root = rootCanvas();
  const Camera* cam = eventCamera();
  const Camera* drawing = &ctx.camera();
  if (root->m_renderMode == RenderMode::WorldSpace) {
    // Drawn by every camera.
  } else if (cam) {
    if (cam != drawing) return;
  } else if (LastCamera() != drawing) {
    // Restricting this to a single camera keeps the canvas from being drawn once per camera.
    return;
  }
  // The root is placed even when a nested canvas is drawing, because the nested one's position
  // follows from it.
  root->UpdateRootPlacement();
  // A world-space canvas uses the drawing camera's matrix, not eventCamera's, since several
  // cameras may draw it.
  const Affine2D toScreen = root->m_renderMode == RenderMode::WorldSpace ? ctx.worldToScreen()
                            : cam                                        ? cam->WorldToScreenMatrix()
                                                                         : Affine2D{};
  DrawVisitor visitor(ctx.device(), toScreen);
  WalkCanvas(*this, toScreen, visitor);
}

}  // namespace engine
