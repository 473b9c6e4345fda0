#pragma once
// Bloom settings on a camera. The image step does nothing: the settings and
// parameter names are kept for content that sets them.

#include "engine/render/CameraEffect.h"

namespace Tamber {

class TBBloomComponent : public engine::CameraEffect {
 public:
  struct Uniforms {
    static constexpr const char* _Threshold = "_Threshold";
    static constexpr const char* _Curve = "_Curve";
    static constexpr const char* _PrefilterOffs = "_PrefilterOffs";
    static constexpr const char* _SampleScale = "_SampleScale";
    static constexpr const char* _BaseTex = "_BaseTex";
    static constexpr const char* _BloomTex = "_BloomTex";
    static constexpr const char* _Bloom_Settings = "_Bloom_Settings";
  };

  float intensity = 0;
  float threshold = 0;

  void Apply(engine::RenderContext&) override {}
};

}  // namespace Tamber
