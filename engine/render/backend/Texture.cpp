/*
 * Builds textures from encoded images, raw pixels or SDL surfaces, and uploads them to a window
 * renderer on demand. The pixels end up in an RGBA32 surface, except that an SVG of whole-pixel
 * size first keeps only its bytes and a predicted size until Surface() rasterises it. NativeFor
 * uploads that surface when a device first draws it and again when the device changes. These lazy
 * steps alter mutable members inside const methods without a lock, so even const calls on one
 * texture must not overlap.
 */
#include "engine/render/backend/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/render/backend/DeclaredImageSize.h"
#include "engine/render/backend/RenderDevice.h"
#include "engine/render/backend/SdlRuntime.h"

namespace engine {
namespace {

// Limit for each side. A full 8192 x 8192 image takes 256 MiB at four bytes a pixel.
constexpr int kMaxSize = 8192;

void SetError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

std::string ImgError(const char* what) {
  const char* why = IMG_GetError();
  return std::string(what) + ": " + (*why ? why : "unknown error");
}

// Only `a` is folded, so `b` must be given in lower case: ("PNG", "png") matches, ("png", "PNG")
// does not.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c != b[i]) return false;
  }
  return true;
}

bool ScaledSize(int w, int h, float scale, int& sw, int& sh, std::string* error) {
  // Written as !(scale > 0) so that NaN is refused along with zero and negative values.
  if (!(scale > 0) || !std::isfinite(scale)) {
    SetError(error, "image scale must be a positive number");
    return false;
  }
  // The product stays in double until it has been checked against the limit, since converting an
  // oversized value to int is undefined.
  const double dw = std::round(double(w) * scale), dh = std::round(double(h) * scale);
  if (dw > kMaxSize || dh > kMaxSize) {
    SetError(error, "scaled image larger than " + std::to_string(kMaxSize) + " pixels");
    return false;
  }
  // Small images keep at least one pixel: 3 at scale 0.1 rounds to 0 and becomes 1.
  sw = std::max(1, int(dw));
  sh = std::max(1, int(dh));
  return true;
}

// Returns an RGBA32 surface with tightly packed rows; frees `s` in all cases.
SDL_Surface* ToRgba32(SDL_Surface* s, std::string* error) {
  // Null passes through without a message, so the caller can report the loader's own error.
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_RGBA32 && s->pitch == s->w * 4) return s;
  // Conversion is a plain copy: source alpha is kept, a colour key becomes alpha.
  SDL_Surface* out = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  // pixels() exposes the surface as one span of width * height * 4 bytes, so padding at the row
  // ends has to be removed here.
  if (out && out->pitch != out->w * 4) {
    SDL_Surface* packed = SDL_CreateRGBSurfaceWithFormat(0, out->w, out->h, 32, SDL_PIXELFORMAT_RGBA32);
    if (packed) {
      for (int y = 0; y < out->h; ++y)
        std::memcpy(static_cast<uint8_t*>(packed->pixels) + size_t(y) * packed->pitch,
                    static_cast<const uint8_t*>(out->pixels) + size_t(y) * out->pitch, size_t(out->w) * 4);
    }
    SDL_FreeSurface(out);
    out = packed;
  }
  if (!out) SetError(error, std::string("cannot convert image to RGBA: ") + SDL_GetError());
  return out;
}

SDL_Surface* DecodePng(SDL_RWops* rw, float scale, std::string* error) {
  SDL_Surface* s = ToRgba32(IMG_LoadTyped_RW(rw, 0, "PNG"), error);
  if (!s) {
    // An empty error means that loading failed; otherwise ToRgba32 has already explained a failed
    // conversion. This relies on Decode clearing the string beforehand.
    if (error && error->empty()) *error = ImgError("PNG decoding failed");
    return nullptr;
  }
  if (scale == 1) return s;
  int w = 0, h = 0;
  if (!ScaledSize(s->w, s->h, scale, w, h, error)) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  // The stretch needs both surfaces in the same 32-bit format, which is why the conversion comes
  // before the scaling.
  if (!scaled || SDL_SoftStretchLinear(s, nullptr, scaled, nullptr) != 0) {
    SetError(error, std::string("PNG scaling failed: ") + SDL_GetError());
    if (scaled) SDL_FreeSurface(scaled);
    scaled = nullptr;
  }
  SDL_FreeSurface(s);
  return scaled;
}

SDL_Surface* DecodeSvg(SDL_RWops* rw, float scale, std::string* error) {
  // The first pass gives the document's own size.
  SDL_Surface* s = IMG_LoadSVG_RW(rw);
  if (!s) {
    SetError(error, ImgError("SVG decoding failed"));
    return nullptr;
  }
  if (scale != 1) {
    int w = 0, h = 0;
    const bool ok = ScaledSize(s->w, s->h, scale, w, h, error);
    SDL_FreeSurface(s);
    if (!ok) return nullptr;
    // The first pass has consumed the stream, so it must be rewound before the document is read
    // again.
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    s = IMG_LoadSizedSVG_RW(rw, w, h);
    if (!s) {
      SetError(error, ImgError("SVG rasterising failed"));
      return nullptr;
    }
  }
  return ToRgba32(s, error);
}

// Decodes checked, non-empty bytes into an RGBA32 surface.
SDL_Surface* DecodeSurface(std::span<const uint8_t> bytes, bool svg, float scale, std::string* error) {
  if (!SdlRuntime::EnsureImage(error)) return nullptr;
  // The stream reads the caller's bytes in place, so they must stay alive until it is closed
  // below. The cast relies on Decode having limited the size to INT32_MAX.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) {
    SetError(error, std::string("SDL_RWFromConstMem: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Surface* s = svg ? DecodeSvg(rw, scale, error) : DecodePng(rw, scale, error);
  SDL_RWclose(rw);
  return s;
}

// The size DecodeSvg gives an SVG of declared size w x h at `scale`: SDL
// fits the document into the scaled box keeping its aspect ratio.
bool SvgRasterSize(int w, int h, float scale, int& outW, int& outH, std::string* error) {
  if (scale == 1) {
    outW = w;
    outH = h;
    return true;
  }
  int sw = 0, sh = 0;
  if (!ScaledSize(w, h, scale, sw, sh, error)) return false;
  const float fw = float(w), fh = float(h);
  // The tighter side decides. 8 x 100 at scale 0.28 gives a box of 2 x 28; the ratios are 0.25 and
  // 0.28, so the result is 2 x 25. Surface() discards a raster of any other size, so this
  // arithmetic has to agree with SDL_image's.
  const float fit = std::min(float(sw) / fw, float(sh) / fh);
  outW = int(std::ceil(fw * fit));
  outH = int(std::ceil(fh * fit));
  return true;
}

}  // namespace

namespace {
// Atomic, so the count stays right when textures are made and dropped on different threads.
std::atomic<size_t> g_liveTextures{0};
}  // namespace

// Takes ownership of the surface. The size is passed separately because the surface is null for an
// SVG still to be rasterised.
Texture::Texture(SDL_Surface* surface, int width, int height)
    : surface_(surface), width_(width), height_(height) {
  ++g_liveTextures;
}

size_t Texture::LiveCount() { return g_liveTextures.load(); }

Texture::~Texture() {
  --g_liveTextures;
  ReleaseNative();
  if (surface_) SDL_FreeSurface(surface_);
}

void Texture::ReleaseNative() const {
  // A texture whose renderer is gone was freed with that renderer.
  if (native_ && !owner_.expired()) SDL_DestroyTexture(native_);
  native_ = nullptr;
  // A render target keeps its owner, since it belongs to the device that created it and cannot be
  // uploaded again for another one.
  if (!renderTarget_) {
    owner_.reset();
    ownerGeneration_ = 0;
  }
}

SDL_Surface* Texture::Surface() const {
  if (pendingSvg_) {
    // Moving the pending data out first means rasterising is tried once. After a failure surface_
    // stays null, and the copied file is freed on return either way.
    const std::unique_ptr<PendingSvg> svg = std::move(pendingSvg_);
    std::string error;
    SDL_Surface* s = DecodeSurface(svg->bytes, true, svg->scale, &error);
    // Null (drawing fails and says why) if it differs from the declared size.
    if (s && (s->w != width_ || s->h != height_)) {
      SDL_FreeSurface(s);
      s = nullptr;
    }
    surface_ = s;
  }
  return surface_;
}

const uint8_t* Texture::data() const {
  SDL_Surface* s = Surface();
  return s ? static_cast<const uint8_t*>(s->pixels) : nullptr;
}

uint8_t* Texture::data() {
  SDL_Surface* s = Surface();
  return s ? static_cast<uint8_t*>(s->pixels) : nullptr;
}

std::shared_ptr<Texture> Texture::Decode(std::span<const uint8_t> bytes, std::string_view kind, float scale,
                                         std::string* error) {
  const bool svg = EqualsNoCase(kind, "svg");
  if (!svg && !EqualsNoCase(kind, "png")) {
    SetError(error, "unsupported image kind '" + std::string(kind) + "' (svg or png)");
    return nullptr;
  }
  // SDL takes the size as an int, hence the upper bound.
  if (bytes.empty() || bytes.size() > size_t(INT32_MAX)) {
    SetError(error, "no image data");
    return nullptr;
  }
  if (!(scale > 0) || !std::isfinite(scale)) {
    SetError(error, "image scale must be a positive number");
    return nullptr;
  }
  // The declared size is checked first: decoding allocates it in full.
  Result<DeclaredImageSize> declared = svg ? DeclaredSvgSize(bytes) : DeclaredPngSize(bytes);
  if (!declared) {
    SetError(error, declared.message());
    return nullptr;
  }
  // Rounded up before comparing, so a declared width of 8192.3 counts as 8193 and is refused.
  if (std::ceil(declared->width) > kMaxSize || std::ceil(declared->height) > kMaxSize) {
    char size[64];
    std::snprintf(size, sizeof size, "%.10g x %.10g", std::ceil(declared->width),
                  std::ceil(declared->height));
    SetError(error, "image larger than " + std::to_string(kMaxSize) + " pixels (declares " + size + ")");
    return nullptr;
  }
  // An SVG of whole-pixel size is rasterised when it is first drawn.
  if (svg && declared->wholePixels) {
    int w = 0, h = 0;
    if (!SvgRasterSize(int(declared->width), int(declared->height), scale, w, h, error)) return nullptr;
    std::shared_ptr<Texture> lazy(new Texture(nullptr, w, h));
    // The bytes are copied because the caller's span need not outlive this call.
    lazy->pendingSvg_.reset(new PendingSvg{{bytes.begin(), bytes.end()}, scale});
    return lazy;
  }
  std::string local;
  // The decoders need a real, empty string, since DecodePng tests whether a message has been set,
  // so a local one stands in when the caller passes none.
  std::string* err = error ? error : &local;
  err->clear();
  SDL_Surface* s = DecodeSurface(bytes, svg, scale, err);
  if (!s) return nullptr;
  // Checks the real size as well, because the earlier test saw only the declared one.
  if (s->w > kMaxSize || s->h > kMaxSize) {
    SetError(error, "image larger than " + std::to_string(kMaxSize) + " pixels");
    SDL_FreeSurface(s);
    return nullptr;
  }
  return std::shared_ptr<Texture>(new Texture(s, s->w, s->h));
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const uint8_t> rgba,
                                             std::string* error) {
  if (width < 1 || height < 1 || width > kMaxSize || height > kMaxSize) {
    SetError(error, "texture size out of range");
    return nullptr;
  }
  if (rgba.size() != size_t(width) * size_t(height) * 4) {
    SetError(error, "pixel data does not match width * height * 4");
    return nullptr;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    SetError(error, std::string("SDL_CreateRGBSurfaceWithFormat: ") + SDL_GetError());
    return nullptr;
  }
  // Copied row by row because the surface's pitch is chosen by SDL, while the source rows are
  // tightly packed.
  for (int y = 0; y < height; ++y)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch, rgba.data() + size_t(y) * width * 4,
                size_t(width) * 4);
  return std::shared_ptr<Texture>(new Texture(s, width, height));
}

// The surface is consumed even on failure, so the caller must not use or free it afterwards.
std::shared_ptr<Texture> Texture::AdoptSurface(SDL_Surface* surface, std::string* error) {
  if (!surface) {
    SetError(error, "no surface");
    return nullptr;
  }
  if (surface->w < 1 || surface->h < 1 || surface->w > kMaxSize || surface->h > kMaxSize) {
    SetError(error, "texture size out of range");
    SDL_FreeSurface(surface);
    return nullptr;
  }
  SDL_Surface* s = ToRgba32(surface, error);
  if (!s) return nullptr;
  return std::shared_ptr<Texture>(new Texture(s, s->w, s->h));
}

// The first call may rasterise a pending SVG. The span points into this texture's own surface and
// is valid only while the texture lives.
std::span<const uint8_t> Texture::pixels() const {
  if (renderTarget_ || !Surface()) return {};
  return {data(), size_t(width_) * size_t(height_) * 4};
}

std::shared_ptr<Texture> Texture::Desaturated() const {
  if (renderTarget_ || !Surface()) return nullptr;
  if (grey_) return grey_;
  std::span<const uint8_t> src = pixels();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  uint8_t* dst = static_cast<uint8_t*>(s->pixels);
  for (size_t i = 0; i < src.size(); i += 4) {
    const double y = 0.299 * src[i] + 0.587 * src[i + 1] + 0.114 * src[i + 2];
    // Rounds to the nearest value: pure red gives 0.299 * 255 = 76.245, stored as 76.
    const uint8_t g = uint8_t(std::min(255L, std::lround(y)));
    dst[i] = dst[i + 1] = dst[i + 2] = g;
    dst[i + 3] = src[i + 3];
  }
  grey_ = std::shared_ptr<Texture>(new Texture(s, width_, height_));
  return grey_;
}

SDL_Texture* Texture::NativeFor(RenderDevice& device) const {
  if (device.headless()) return nullptr;
  // Both conditions are needed: the recorded renderer must still exist, and it must be the one
  // this device uses now.
  const bool current = ownerGeneration_ == device.generation() && !owner_.expired();
  if (renderTarget_) return current ? native_ : nullptr;
  if (native_ && current) return native_;
  // Only one SDL texture is kept, so drawing in turn on two devices uploads the pixels again at
  // each switch.
  ReleaseNative();
  if (!Surface()) return nullptr;
  native_ = SDL_CreateTextureFromSurface(device.native(), surface_);
  if (!native_) return nullptr;
  // The owner is recorded only after a successful upload, so a failed one is tried again on the
  // next call.
  ownerGeneration_ = device.generation();
  owner_ = device.token_;
  return native_;
}

}  // namespace engine
