/*
 * Turns a world or screen point into whole pixels counted down from the top edge.
 */
#include "services/sdk/TBPluginSDKUtils.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace TBPluginSDK {

TBScreenPixel TBPluginSDKUtils::GetCustomBannerPosition(engine::Vec2 worldPos, const engine::Camera* camera) {
  engine::Vec2 screen = worldPos;
  if (camera) {
    engine::Vec3 p = camera->WorldToScreenPoint(engine::Vec3{worldPos.x, worldPos.y, 0});
    screen = {p.x, p.y};
  }
  // Flips y between the two origins: with a height of 1080, y 200 becomes 880.
  const float height = static_cast<float>(engine::Screen::height());
  return {static_cast<int>(screen.x), static_cast<int>(height - screen.y)};
}

}  // namespace TBPluginSDK
