#pragma once
// Draws one frame: every enabled camera by depth, each drawing the enabled
// renderers sorted by sorting layer, order, then distance (far first); then
// the renderers drawn above all cameras, by sorting order.

#include <cstddef>
#include <vector>

namespace engine {

class Camera;
class RenderDevice;
class Renderer;

class RenderSystem {
 public:
  void RenderFrame(RenderDevice& device);

 private:
  struct Item {
    int layer;
    int order;
    float z;
    size_t position;  // in the renderer list: keeps equal items in order
    Renderer* renderer;
  };
  struct CameraItem {
    float depth;
    size_t position;
    Camera* camera;
  };
  std::vector<Item> m_items;  // reused every frame
  std::vector<CameraItem> m_cameras;
};

}  // namespace engine
