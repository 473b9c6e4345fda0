/*
 * Describes the engine configuration asset and its enum to the engine's reflection. It has to run
 * before TBDirector::Initialize, which sets up loaders only for the data assets registered by
 * then. The enum is registered ahead of the asset that has a field of its type.
 */
#include "framework/director/DirectorTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/director/TBEngineConfig.h"

namespace Tamber {

void RegisterDirectorTypes() {
  engine::RegisterEnum<ScreenAdaptationEnum>(
      "ScreenAdaptationEnum",
      {{"FixHeight", ScreenAdaptationEnum::FixHeight}, {"FixWidth", ScreenAdaptationEnum::FixWidth}});
  engine::RegisterDataAsset<TBEngineConfig>("TBEngineConfig")
      .Field("m_ReferenceResolution", &TBEngineConfig::m_ReferenceResolution)
      .Field("m_ScreenAdaptationEnum", &TBEngineConfig::m_ScreenAdaptationEnum)
      .Field("m_UseEventSystem", &TBEngineConfig::m_UseEventSystem)
      .Field("m_CameraFar", &TBEngineConfig::m_CameraFar)
      .Field("m_AssemblyName", &TBEngineConfig::m_AssemblyName)
      .Field("m_LaunchClassName", &TBEngineConfig::m_LaunchClassName);
}

}  // namespace Tamber
