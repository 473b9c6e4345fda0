#pragma once
// Configuration asset of the escape-game framework, "Resources/LWConfig.json":
// how finishing a level opens further levels, and framework-wide values.

#include <string>

#include "engine/resources/Asset.h"

namespace lockwise {

enum class LWLevelAddType : int {
  NextLevel = 0,  // first start opens the first level; a win opens its NextID
  FixedNum = 1,   // first start opens OpenLevelNum levels; a win opens the next locked one
};

class LWConfig : public engine::Asset {
 public:
  // The shared configuration, loaded from the resources on first access and
  // kept; the defaults below when the asset cannot be loaded (logged).
  static LWConfig* SP();
  // Prefix of the sound paths that scene actions play by id.
  static const std::string& AudioRootPath() { return SP()->m_AudioRootPath; }

  // Called by the launch sequence; the asset is loaded by SP already.
  void Init() {}

  LWLevelAddType Type() const { return m_Type; }
  int OpenLevelNum() const { return m_OpenLevelNum; }
  float LWStageTransitionInterval() const { return m_LWStageTransitionInterval; }

  LWLevelAddType m_Type = LWLevelAddType::NextLevel;
  int m_OpenLevelNum = 3;
  float m_LWStageTransitionInterval = 8.55f;
  std::string m_AudioRootPath = "Audio/";
};

}  // namespace lockwise
