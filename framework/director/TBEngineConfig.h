#pragma once
// The engine configuration asset "TBEngineConfig" (Resources/TBEngineConfig.json):
// design resolution, screen matching rule, camera settings and the launch class.

#include <string>

#include "engine/math/Vec.h"
#include "engine/resources/Asset.h"

namespace Tamber {

enum class ScreenAdaptationEnum { FixHeight = 0, FixWidth = 1 };

class TBEngineConfig : public engine::Asset {
 public:
  static constexpr const char* TBEngineConfigFileName = "TBEngineConfig";
  // Sorting layer of the UI canvas.
  static constexpr const char* TBUICanavsSortingLayer = "TBUILayer";

  engine::Vec2 m_ReferenceResolution{640, 1136};
  ScreenAdaptationEnum m_ScreenAdaptationEnum = ScreenAdaptationEnum::FixHeight;
  bool m_UseEventSystem = true;
  float m_CameraFar = 1000;
  std::string m_AssemblyName;
  std::string m_LaunchClassName;

  // The z given to every main camera; not stored in the asset.
  float CameraPosZ() const { return -10; }

  engine::Vec2 ReferenceResolution() const { return m_ReferenceResolution; }
  ScreenAdaptationEnum GetScreenAdaptationEnum() const { return m_ScreenAdaptationEnum; }
  bool UseEventSystem() const { return m_UseEventSystem; }
  float CameraFar() const { return m_CameraFar; }
  const std::string& AssemblyName() const { return m_AssemblyName; }
  const std::string& LaunchClassName() const { return m_LaunchClassName; }

  // For authoring tools.
  void SetAssemblyName(std::string name) { m_AssemblyName = std::move(name); }
  void SetLaunchClassName(std::string name) { m_LaunchClassName = std::move(name); }
};

}  // namespace Tamber
