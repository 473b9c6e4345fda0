#pragma once
// Sets the scale factor of the canvas on the same object: constant, or
// scaled with the screen size against a reference resolution, matching the
// width (0), the height (1) or a blend (log scale) between them.

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode m_uiScaleMode = ScaleMode::ConstantPixelSize;
  float m_scaleFactor = 1;               // ConstantPixelSize
  Vec2 m_referenceResolution{800, 600};  // ScaleWithScreenSize
  ScreenMatchMode m_screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float m_matchWidthOrHeight = 0;  // 0 = width, 1 = height
  float m_referencePixelsPerUnit = 100;

  ScaleMode uiScaleMode() const { return m_uiScaleMode; }
  void SetUiScaleMode(ScaleMode m) { m_uiScaleMode = m; }
  Vec2 referenceResolution() const { return m_referenceResolution; }
  void SetReferenceResolution(Vec2 r) { m_referenceResolution = r; }
  ScreenMatchMode screenMatchMode() const { return m_screenMatchMode; }
  void SetScreenMatchMode(ScreenMatchMode m) { m_screenMatchMode = m; }
  float matchWidthOrHeight() const { return m_matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float m) { m_matchWidthOrHeight = m; }
  float referencePixelsPerUnit() const { return m_referencePixelsPerUnit; }

  // Screen pixels per canvas unit for a screen of `screenSize` pixels.
  float ComputeScaleFactor(Vec2 screenSize) const;
  // Applies the factor for the current screen to the canvas.
  void Handle();

 protected:
  void OnEnable() override { Handle(); }
  void Update() override { Handle(); }
};

}  // namespace engine
