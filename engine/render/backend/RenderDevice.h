#pragma once
// Low-level drawing backend. On a window it drives an SDL_Renderer
// (SDL_RenderGeometry); headless it rasterises on the CPU into RGBA memory
// (SoftRasterizer), so screenshots are exact and reproducible and need no
// display.
//
// All coordinates are pixels with the origin at the bottom left and y up,
// both for positions and clip rectangles (on the current target) and for
// texture coordinates (uv (0,0) is the texture's bottom-left corner). The
// flip to SDL's top-left convention happens here.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/render/backend/RenderTypes.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Vertex;

namespace engine {

class Texture;

class RenderDevice {
 public:
  // CPU device with a `width` x `height` screen.
  static std::unique_ptr<RenderDevice> CreateHeadless(int width, int height, std::string* error = nullptr);
  // Renderer on `window` (vsync if available) presenting a logical screen of
  // `width` x `height` pixels scaled to the window.
  static std::unique_ptr<RenderDevice> CreateForWindow(SDL_Window* window, int width, int height,
                                                       std::string* error = nullptr);
  // SDL's own software renderer drawing into memory: the yardstick the
  // benchmarks hold the headless rasteriser against.
  static std::unique_ptr<RenderDevice> CreateSdlSoftware(int width, int height, std::string* error = nullptr);
  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  int width() const { return width_; }  // logical screen size
  int height() const { return height_; }
  bool headless() const { return renderer_ == nullptr; }
  // Differs between any two devices ever created in this process.
  uint64_t generation() const { return generation_; }
  // The SDL renderer of a window device; null when headless.
  SDL_Renderer* native() const { return renderer_; }
  // Why the last call that returned false failed.
  const std::string& lastError() const { return lastError_; }

  // Fills the whole current target, ignoring the clip.
  void Clear(Color color);
  // Restricts drawing on the current target; nullopt draws everywhere.
  void SetClip(std::optional<Rect> clip);
  // Draws indexed triangles (or, with no indices, every three vertices).
  // A null texture draws plain vertex colours. Returns false and draws
  // nothing for bad indices or a texture this device cannot use.
  bool DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                     BlendMode blend = BlendMode::Normal);
  // Blends `color` (normal) over the current target within the clip, at an
  // alpha of 1 - (1 - d^2)^smoothness inside the disc of `radius` pixels
  // around `centre`, d being the distance over the radius, and of 1 outside
  // it: the vignette. Headless it is drawn row by row from a table; a window
  // stretches a mask texture over the disc.
  bool DrawFalloff(Vec2 centre, float radius, float smoothness, Color color);
  // Copies the current target as RGBA bytes, rows from top to bottom (the
  // order of a PNG file). On a window the size is the window's real pixels.
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);
  bool SavePNG(const std::string& path);
  void Present();
  // Clears and triangle draws this device has rasterised so far.
  uint64_t rasterisedCalls() const { return rasterisedCalls_; }

  // One call made on this device, kept to replay a frame elsewhere.
  struct DrawCommand {
    enum class Kind { Clear, Clip, Triangles, Target, Falloff } kind = Kind::Clear;
    Color color{};                     // Clear, Falloff
    std::optional<Rect> clip{};        // Clip
    const Texture* texture = nullptr;  // Triangles, Target (null: the screen)
    std::vector<Vertex> vertices{};
    std::vector<int> indices{};
    BlendMode blend = BlendMode::Normal;
    Vec2 centre{};                     // Falloff
    float radius = 0, smoothness = 0;  // Falloff
  };
  // Appends every call from now on to `into`; null stops recording.
  void Record(std::vector<DrawCommand>* into) { recording_ = into; }

  // A pass of the zoom blur (ZoomBlur): the current target becomes the mean
  // of `source` and of `source` scaled by 1 / m about `center` (pixels,
  // bottom left origin), drawn as two quads: an opaque copy, then the
  // scaled copy at half alpha, linearly sampled. `source` is opaque and has
  // the target's size. Headless, one walk over the target does both.
  bool DrawZoomPass(const Texture& source, Vec2 center, float m);

  // Render targets for effect passes; created transparent.
  std::shared_ptr<Texture> CreateTargetTexture(int width, int height);
  // Draws into `target` from now on; null returns to the screen. The clip
  // is reset either way.
  bool SetTarget(std::shared_ptr<Texture> target);
  const std::shared_ptr<Texture>& target() const { return target_; }
  int targetWidth() const;
  int targetHeight() const;

 private:
  friend class Texture;
  struct Token {};
  struct ClipBox {
    int x0, y0, x1, y1;  // SDL pixel edges, half-open
  };

  RenderDevice(SDL_Renderer* renderer, int width, int height);
  bool Fail(const std::string& what);
  bool Owns(const Texture& texture) const;
  bool DrawSoft(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                BlendMode blend);
  uint8_t* targetPixels();

  SDL_Renderer* renderer_ = nullptr;  // null when headless
  SDL_Surface* surface_ = nullptr;    // what a memory renderer draws into
  std::vector<uint8_t> screen_;       // headless screen, RGBA
  int width_ = 0, height_ = 0;
  uint64_t generation_ = 0;
  // Textures hold a weak reference so that they never free an SDL texture
  // after the renderer (which frees it too) is gone.
  std::shared_ptr<Token> token_;
  std::shared_ptr<Texture> target_;
  std::optional<ClipBox> softClip_;  // headless only
  std::vector<SDL_Vertex> scratch_;
  std::string lastError_;
  std::vector<DrawCommand>* recording_ = nullptr;
  uint64_t rasterisedCalls_ = 0;
  // DrawFalloff's alpha table (for one smoothness) and a window's mask.
  std::vector<uint8_t> falloffTable_;
  int64_t falloffSmoothness_ = -1;  // of the table, in 1/65536
  std::shared_ptr<Texture> falloffMask_;
  int64_t falloffMaskSmoothness_ = -1;
};

}  // namespace engine
