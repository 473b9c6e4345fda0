#pragma once
// Draws one frame: every enabled camera by depth, each drawing the enabled
// renderers sorted by sorting layer, order, then distance (far first); then
// the renderers drawn above all cameras, by sorting order.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Camera;
class CameraEffect;
class RenderDevice;
class Renderer;
class Texture;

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
  // The effect of `camera` that reads its picture this frame, if any.
  static CameraEffect* ImageReader(const Camera& camera);
  // The image a camera draws into for such an effect: the current target's
  // size, made again only when the size or the device changes.
  const std::shared_ptr<Texture>& CameraImage(RenderDevice& device);

  std::vector<Item> m_items;  // reused every frame
  std::vector<CameraItem> m_cameras;
  std::shared_ptr<Texture> m_cameraImage;
  uint64_t m_cameraImageDevice = 0;
};

}  // namespace engine
