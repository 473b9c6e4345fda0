#pragma once
// A 2D image: RGBA pixels kept on the CPU (for decoding, desaturation,
// headless drawing and re-upload) plus the SDL texture of the window device
// that last drew it, created lazily and recreated for a new device. Render
// targets belong to the device that created them.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/backend/RenderTypes.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class RenderDevice;

class Texture {
 public:
  // Decodes "png" or "svg" bytes (kind in any case). SVG is rasterised at
  // `scale` times its own size; PNG is resampled when scale is not 1.
  // Returns null and sets `error` on failure. An SVG that declares its size
  // in whole pixels is rasterised only when its pixels are first needed
  // (runs that never draw never pay for it); its size is known at once.
  static std::shared_ptr<Texture> Decode(std::span<const uint8_t> bytes, std::string_view kind,
                                         float scale = 1, std::string* error = nullptr);
  // Copies `rgba` (width * height * 4 bytes, rows from top to bottom).
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::span<const uint8_t> rgba,
                                             std::string* error = nullptr);
  // Takes ownership of `surface` (any format), e.g. rendered text.
  static std::shared_ptr<Texture> AdoptSurface(SDL_Surface* surface, std::string* error = nullptr);

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  bool isRenderTarget() const { return renderTarget_; }
  // RGBA bytes, rows from top to bottom; empty for render targets.
  std::span<const uint8_t> pixels() const;

  // Sampling when drawn scaled; linear unless set.
  TextureFilter filter() const { return filter_; }
  void SetFilter(TextureFilter filter) { filter_ = filter; }

  // Grey copy (luminance 0.299 R + 0.587 G + 0.114 B, alpha kept), made once
  // and cached. Null for render targets.
  std::shared_ptr<Texture> Desaturated() const;

  // The SDL texture for a window `device`, uploading the pixels if needed.
  // Null on headless devices, if the upload fails, or for another device's
  // render target.
  SDL_Texture* NativeFor(RenderDevice& device) const;

  // Textures alive now, of every kind (diagnostics and leak checks).
  static size_t LiveCount();

 private:
  friend class RenderDevice;
  Texture(SDL_Surface* surface, int width, int height);
  void ReleaseNative() const;
  // The surface, rasterising a pending SVG first; null if that fails.
  SDL_Surface* Surface() const;
  const uint8_t* data() const;  // CPU pixels, also of headless targets
  uint8_t* data();

  mutable SDL_Surface* surface_ = nullptr;  // RGBA32, pitch == width * 4
  // An SVG not rasterised yet: its file and scale.
  struct PendingSvg {
    std::vector<uint8_t> bytes;
    float scale;
  };
  mutable std::unique_ptr<PendingSvg> pendingSvg_;
  int width_ = 0, height_ = 0;
  bool renderTarget_ = false;
  TextureFilter filter_ = TextureFilter::Linear;
  // The device a render target belongs to, or the device of native_.
  mutable std::weak_ptr<void> owner_;
  mutable uint64_t ownerGeneration_ = 0;
  mutable SDL_Texture* native_ = nullptr;
  mutable std::shared_ptr<Texture> grey_;
};

}  // namespace engine
