#pragma once
// A canvas draws the UI graphics below it, in hierarchy order (later
// siblings and children on top), as one renderer: the camera sorts canvases
// with other renderers by sorting layer and order.
//
// Render modes:
//  - ScreenSpaceCamera: the canvas covers the screen of m_worldCamera at
//    m_planeDistance in front of it and is drawn by that camera only;
//    without a camera it behaves as ScreenSpaceOverlay.
//  - ScreenSpaceOverlay: placed in screen pixels, drawn once per frame by
//    the camera drawn last (highest depth).
//  - WorldSpace: placed by its own transform, drawn by every camera.
// A root canvas in a screen mode is sized and placed by the engine each
// time it draws or is raycast: its size is the screen divided by the scale
// factor (from a CanvasScaler on the same object, else m_scaleFactor).
//
// A canvas nested in another is drawn by its parent, unless it overrides
// sorting, in which case it is drawn as its own renderer with its own
// sorting layer and order.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;

class Canvas : public Renderer {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

  RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> m_worldCamera;
  float m_planeDistance = 100;
  bool m_overrideSorting = false;
  float m_scaleFactor = 1;
  float m_referencePixelsPerUnit = 100;

  RenderMode renderMode() const;  // the root canvas's mode
  void SetRenderMode(RenderMode mode) { m_renderMode = mode; }
  Camera* worldCamera() const;
  void SetWorldCamera(Camera* camera);
  float planeDistance() const { return m_planeDistance; }
  void SetPlaneDistance(float d) { m_planeDistance = d; }
  bool overrideSorting() const { return m_overrideSorting; }
  void SetOverrideSorting(bool o) { m_overrideSorting = o; }
  // Canvas units per reference pixel; a CanvasScaler on the object wins.
  float scaleFactor() const;
  void SetScaleFactor(float s) { m_scaleFactor = s; }
  float referencePixelsPerUnit() const;

  bool isRootCanvas() const { return parentCanvas() == nullptr; }
  Canvas* parentCanvas() const;
  Canvas* rootCanvas() const;
  // The canvas that sorts this one: itself if root or overriding sorting.
  Canvas* sortingRoot() const;
  // Sorting values in effect (those of the sorting root); the layer as its
  // index in drawing order.
  int sortingLayerIndex() const;
  int effectiveSortingOrder() const;

  // The camera that draws the canvas and receives its events; null for
  // overlay canvases.
  Camera* eventCamera() const;
  // World space of the canvas to screen pixels.
  Affine2D worldToScreen() const;

  // Sizes and places a root canvas in a screen mode (nothing otherwise).
  void UpdateRootPlacement();

  void Render(RenderContext& ctx) override;
  bool drawnAboveCameras() const override;

 protected:
  void OnEnable() override;
  void LateUpdate() override;
};

}  // namespace engine
