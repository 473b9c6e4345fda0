#pragma once
// Draws one frame: every enabled camera by depth, each drawing the enabled
// renderers sorted by sorting layer, order, then distance (far first).

#include <vector>

namespace engine {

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
    Renderer* renderer;
  };
  std::vector<Item> m_items;  // reused every frame
  std::vector<class Camera*> m_cameras;
};

}  // namespace engine
