#pragma once
// Conversions for the SDK's advert positions.

#include "engine/math/Vec.h"

namespace engine {
class Camera;
}

namespace TBPluginSDK {

struct TBScreenPixel {
  int x = 0;
  int y = 0;
  friend bool operator==(const TBScreenPixel&, const TBScreenPixel&) = default;
};

class TBPluginSDKUtils {
 public:
  // Screen pixels from the top-left corner, for ForceUpdatePosition. With a
  // camera, `worldPos` is projected at depth 0; without, it already is a
  // screen point (origin bottom left). Both coordinates truncate toward zero.
  static TBScreenPixel GetCustomBannerPosition(engine::Vec2 worldPos, const engine::Camera* camera = nullptr);
};

}  // namespace TBPluginSDK
