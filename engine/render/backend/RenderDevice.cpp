/*
 * Draws triangles, clears and clips onto a screen or an off-screen target, through an SDL_Renderer
 * if the device has one and into its own pixel memory if not. The factories settle which it is,
 * and a null renderer_ selects the CPU path from then on. DrawTriangles validates its input,
 * records it if asked, then flips it to top-left coordinates for SDL or hands it to DrawSoft.
 * SetTarget decides where drawing lands and drops the clip, so callers set the target first, then
 * the clip, then draw. Failures return false or null; once a device exists, the reason is kept in
 * lastError_.
 */
#include "engine/render/backend/RenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "engine/render/backend/SdlRuntime.h"
#include "engine/render/backend/SoftRasterizer.h"
#include "engine/render/backend/SoftZoomPass.h"
#include "engine/render/backend/Texture.h"

namespace engine {
namespace {

// At the limit an RGBA image takes 16384 * 16384 * 4 = 2^30 bytes, and a row of 65536 bytes still
// fits the int pitches used below.
constexpr int kMaxSize = 16384;
// Starts at 1, so no device has generation 0. It is atomic so that devices made on different
// threads still get distinct numbers.
std::atomic<uint64_t> gNextGeneration{1};

// Clamps first, then rounds to nearest: 0.5 gives 127.5 and so 128.
Uint8 ToByte(float c) { return Uint8(std::lround(math::Clamp01(c) * 255.0f)); }

SDL_BlendMode ToSdl(BlendMode mode) {
  switch (mode) {
    case BlendMode::Normal:
      return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
      return SDL_BLENDMODE_MUL;
  }
  return SDL_BLENDMODE_BLEND;
}

void SetError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

std::string SdlError(const std::string& what) {
  // SDL returns an empty string, not null, when no error is set.
  const char* why = SDL_GetError();
  return what + ": " + (*why ? why : "unknown SDL error");
}

bool SizeOk(int w, int h) { return w >= 1 && h >= 1 && w <= kMaxSize && h <= kMaxSize; }

}  // namespace

RenderDevice::RenderDevice(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer),
      width_(width),
      height_(height),
      generation_(gNextGeneration++),
      token_(std::make_shared<Token>()) {
  if (renderer_) scratch_.reserve(1024);
}

std::unique_ptr<RenderDevice> RenderDevice::CreateHeadless(int width, int height, std::string* error) {
  if (!SizeOk(width, height)) {
    SetError(error, "headless screen size out of range");
    return nullptr;
  }
  std::unique_ptr<RenderDevice> device(new RenderDevice(nullptr, width, height));
  device->screen_.resize(size_t(width) * size_t(height) * 4);
  // This first clear goes through the normal path, so a new device already counts one rasterised
  // call.
  device->Clear(Color::Black());
  return device;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateForWindow(SDL_Window* window, int width, int height,
                                                            std::string* error) {
  if (!window || !SizeOk(width, height)) {
    SetError(error, "no window or bad screen size");
    return nullptr;
  }
  // Prefer a vsynced accelerated renderer; render targets are needed for
  // effect passes, so every attempt asks for them.
  const Uint32 attempts[] = {
      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE,
      SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE,
      SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE,
  };
  SDL_Renderer* renderer = nullptr;
  // Vsync is given up first, then acceleration. Index -1 lets SDL take the first driver that
  // supports the flags.
  for (Uint32 flags : attempts)
    if ((renderer = SDL_CreateRenderer(window, -1, flags))) break;
  if (!renderer) {
    SetError(error, SdlError("SDL_CreateRenderer"));
    return nullptr;
  }
  // From here on SDL scales logical coordinates to the window, so drawing code can use width and
  // height whatever the window's real size.
  if (SDL_RenderSetLogicalSize(renderer, width, height) != 0) {
    SetError(error, SdlError("SDL_RenderSetLogicalSize"));
    // No device owns the renderer yet, so it has to be destroyed by hand.
    SDL_DestroyRenderer(renderer);
    return nullptr;
  }
  std::unique_ptr<RenderDevice> device(new RenderDevice(renderer, width, height));
  device->Clear(Color::Black());
  return device;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateSdlSoftware(int width, int height, std::string* error) {
  if (!SizeOk(width, height)) {
    SetError(error, "screen size out of range");
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    SetError(error, SdlError("SDL_CreateSoftwareRenderer"));
    if (surface) SDL_FreeSurface(surface);
    return nullptr;
  }
  std::unique_ptr<RenderDevice> device(new RenderDevice(renderer, width, height));
  // The renderer draws into this surface but does not free it, so the device keeps it for the
  // destructor.
  device->surface_ = surface;
  device->Clear(Color::Black());
  return device;
}

// The order matters. The target is released while the token still lives, the token goes before the
// renderer because destroying the renderer frees its textures, and the surface goes last because a
// memory renderer draws into it.
RenderDevice::~RenderDevice() {
  target_.reset();
  token_.reset();  // textures stop touching their SDL textures from here on
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool RenderDevice::Fail(const std::string& what) {
  lastError_ = SdlError(what);
  return false;
}

// The generation tells devices apart, and the expired token shows that the owning device is gone.
bool RenderDevice::Owns(const Texture& texture) const {
  return texture.ownerGeneration_ == generation_ && !texture.owner_.expired();
}

int RenderDevice::targetWidth() const { return target_ ? target_->width() : width_; }
int RenderDevice::targetHeight() const { return target_ ? target_->height() : height_; }

uint8_t* RenderDevice::targetPixels() { return target_ ? target_->data() : screen_.data(); }

// Recorded before drawing, with the float colour, so a replay does its own rounding to bytes.
void RenderDevice::Clear(Color color) {
  if (recording_) {
    DrawCommand& c = recording_->emplace_back(DrawCommand{DrawCommand::Kind::Clear});
    c.color = color;
  }
  ++rasterisedCalls_;
  const Uint8 rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  // A headless clear fills the whole target and does not consult softClip_, which matches
  // SDL_RenderClear ignoring the clip rectangle.
  if (headless()) {
    soft::Fill({targetPixels(), targetWidth(), targetHeight()}, rgba);
    return;
  }
  SDL_SetRenderDrawColor(renderer_, rgba[0], rgba[1], rgba[2], rgba[3]);
  SDL_RenderClear(renderer_);
}

void RenderDevice::SetClip(std::optional<Rect> clip) {
  if (recording_) recording_->emplace_back(DrawCommand{DrawCommand::Kind::Clip}).clip = clip;
  if (!clip) {
    softClip_.reset();
    if (renderer_) SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Round each edge to the nearest pixel boundary, then flip.
  const int x0 = int(std::lround(clip->x)), x1 = int(std::lround(clip->xMax()));
  // On a target 100 pixels high, a clip from y 10 to 30 becomes rows 70 to 90, the upper edge
  // turning into the smaller row.
  const int y0 = int(std::lround(clip->y)), y1 = int(std::lround(clip->yMax()));
  const int h = targetHeight();
  ClipBox box{x0, h - y1, std::max(x0, x1), h - y0};
  // An inverted rectangle collapses to an empty box instead of giving a negative size, as x1 does
  // above.
  box.y1 = std::max(box.y0, box.y1);
  if (headless()) {
    softClip_ = box;
    return;
  }
  SDL_Rect r{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
  // SDL may take an empty clip for "no clip"; park a 1-pixel clip outside.
  if (r.w == 0 || r.h == 0) r = SDL_Rect{-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer_, &r);
}

// All checks come before recording and drawing, so a rejected call leaves no command behind and
// changes no pixel.
bool RenderDevice::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                 std::span<const int> indices, BlendMode blend) {
  // Without indices the vertices themselves must come in threes; with indices only the index count
  // matters.
  if (indices.empty() ? vertices.size() % 3 != 0 : indices.size() % 3 != 0) {
    lastError_ = "DrawTriangles: count is not a multiple of 3";
    return false;
  }
  for (int i : indices) {
    if (i < 0 || size_t(i) >= vertices.size()) {
      lastError_ = "DrawTriangles: index out of range";
      return false;
    }
  }
  if (texture && texture->isRenderTarget() && !Owns(*texture)) {
    lastError_ = "DrawTriangles: render target of another device";
    return false;
  }
  // The second test is needed because a null texture equals the null target_ of the screen, and
  // plain colours on the screen are allowed.
  if (texture == target_.get() && texture) {
    lastError_ = "DrawTriangles: cannot draw a render target into itself";
    return false;
  }
  // An empty draw succeeds without being recorded or counted.
  if (vertices.empty()) return true;
  if (recording_) {
    DrawCommand& c = recording_->emplace_back(DrawCommand{DrawCommand::Kind::Triangles});
    // Vertices and indices are copied, but the texture is kept as a bare pointer, so it must
    // outlive any replay of the recording.
    c.texture = texture;
    c.vertices.assign(vertices.begin(), vertices.end());
    c.indices.assign(indices.begin(), indices.end());
    c.blend = blend;
  }
  ++rasterisedCalls_;
  if (headless()) return DrawSoft(texture, vertices, indices, blend);

  SDL_Texture* native = nullptr;
  if (texture) {
    native = texture->NativeFor(*this);
    if (!native) return Fail("DrawTriangles: texture upload");
    // Blend and scale mode are state of the SDL texture and would carry over from its previous
    // draw, so both are set each time.
    SDL_SetTextureBlendMode(native, ToSdl(blend));
    SDL_SetTextureScaleMode(
        native, texture->filter() == TextureFilter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  } else {
    // SDL_RenderGeometry takes its blend mode from the renderer when there is no texture.
    SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
  }
  const float h = float(targetHeight());
  // The buffer is a member so that its memory is reused from call to call.
  scratch_.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    SDL_Vertex& out = scratch_[i];
    // On a target 720 high, y 100 becomes 620; v is flipped the same way within 0 to 1.
    out.position = SDL_FPoint{v.position.x, h - v.position.y};
    out.color = SDL_Color{ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
    out.tex_coord = SDL_FPoint{v.uv.x, 1.0f - v.uv.y};
  }
  if (SDL_RenderGeometry(renderer_, native, scratch_.data(), int(scratch_.size()),
                         indices.empty() ? nullptr : indices.data(), int(indices.size())) != 0)
    return Fail("SDL_RenderGeometry");
  return true;
}

// Relies on DrawTriangles having checked counts and indices; nothing is checked again here.
bool RenderDevice::DrawSoft(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const int> indices, BlendMode blend) {
  const int w = targetWidth(), h = targetHeight();
  const soft::Image dst{targetPixels(), w, h};
  // With no clip set the whole target is the clip, so the rasteriser is given bounds in either
  // case.
  const soft::PixelRect clip =
      softClip_ ? soft::PixelRect{softClip_->x0, softClip_->y0, softClip_->x1, softClip_->y1}
                : soft::PixelRect{0, 0, w, h};
  soft::ConstImage image;
  if (texture) {
    image = {texture->data(), texture->width(), texture->height()};
    // The texture may fail to produce its pixels; stop before any triangle is drawn.
    if (!image.pixels) {
      lastError_ = "DrawTriangles: the texture's image could not be rasterised";
      return false;
    }
  }
  const soft::ConstImage* tex = texture ? &image : nullptr;
  const TextureFilter filter = texture ? texture->filter() : TextureFilter::Nearest;

  auto flip = [h](const Vertex& v) {
    return soft::SoftVertex{v.position.x, float(h) - v.position.y, v.color, v.uv.x, 1.0f - v.uv.y};
  };
  const size_t count = indices.empty() ? vertices.size() : indices.size();
  // Steps through whole triangles. Without indices the corners are simply i, i + 1 and i + 2.
  for (size_t i = 0; i < count; i += 3) {
    const size_t a = indices.empty() ? i : size_t(indices[i]);
    const size_t b = indices.empty() ? i + 1 : size_t(indices[i + 1]);
    const size_t c = indices.empty() ? i + 2 : size_t(indices[i + 2]);
    soft::DrawTriangle(dst, clip, flip(vertices[a]), flip(vertices[b]), flip(vertices[c]), tex, filter,
                       blend);
  }
  return true;
}

// The width and height arguments are written only on success, while rgba may already have been
// resized when the read fails.
bool RenderDevice::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  int w = targetWidth(), h = targetHeight();
  if (headless()) {
    const uint8_t* src = targetPixels();
    rgba.assign(src, src + size_t(w) * size_t(h) * 4);
    width = w;
    height = h;
    return true;
  }
  // An off-screen target keeps its own size; only the window's screen has to be asked for its real
  // pixel size, which may differ from the logical one.
  if (!target_ && SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return Fail("SDL_GetRendererOutputSize");
  rgba.assign(size_t(w) * size_t(h) * 4, 0);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0)
    return Fail("SDL_RenderReadPixels");
  width = w;
  height = h;
  return true;
}

bool RenderDevice::SavePNG(const std::string& path) {
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  if (!ReadPixels(rgba, w, h)) return false;
  if (!SdlRuntime::EnsureImage(&lastError_)) return false;
  // The surface borrows the memory of rgba, so the vector must outlive it, and freeing the surface
  // leaves the pixels alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return Fail("SDL_CreateRGBSurfaceWithFormatFrom");
  const int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) return Fail("IMG_SavePNG " + path);
  return true;
}

void RenderDevice::Present() {
  if (renderer_) SDL_RenderPresent(renderer_);
}

std::shared_ptr<Texture> RenderDevice::CreateTargetTexture(int width, int height) {
  if (!SizeOk(width, height)) {
    lastError_ = "CreateTargetTexture: size out of range";
    return nullptr;
  }
  SDL_Surface* pixels = nullptr;
  SDL_Texture* native = nullptr;
  if (headless()) {
    pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!pixels) {
      Fail("SDL_CreateRGBSurfaceWithFormat");
      return nullptr;
    }
    // The pitch is used rather than the width so that any row padding is cleared too.
    std::memset(pixels->pixels, 0, size_t(pixels->pitch) * size_t(height));
  } else {
    native = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!native) {
      Fail("SDL_CreateTexture");
      return nullptr;
    }
  }
  // Exactly one of pixels and native is set, according to the kind of device. Owner and generation
  // are filled in before SetTarget below, which refuses a texture that fails Owns.
  std::shared_ptr<Texture> tex(new Texture(pixels, width, height));
  tex->renderTarget_ = true;
  tex->native_ = native;
  tex->owner_ = token_;
  tex->ownerGeneration_ = generation_;
  if (native) {
    // A new SDL target texture has undefined contents, so it is made the current target for a
    // moment and cleared. Holding previous keeps the old target alive while target_ points
    // elsewhere.
    std::shared_ptr<Texture> previous = target_;
    if (!SetTarget(tex)) return nullptr;
    Clear(Color::Clear());
    SetTarget(previous);
  }
  return tex;
}

bool RenderDevice::SetTarget(std::shared_ptr<Texture> target) {
  // Null passes this test, since it stands for the screen.
  if (target && (!target->isRenderTarget() || !Owns(*target))) {
    lastError_ = "SetTarget: not a render target of this device";
    return false;
  }
  if (recording_) recording_->emplace_back(DrawCommand{DrawCommand::Kind::Target}).texture = target.get();
  if (renderer_) {
    if (SDL_SetRenderTarget(renderer_, target ? target->native_ : nullptr) != 0)
      return Fail("SDL_SetRenderTarget");
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  // Replaced only after SDL has accepted the switch, so a failure leaves target_ as it was.
  // Sharing ownership keeps the texture alive while it is drawn into.
  target_ = std::move(target);
  // The old box was flipped with the previous target's height and would be wrong on another one.
  softClip_.reset();
  return true;
}

bool RenderDevice::DrawZoomPass(const Texture& source, Vec2 center, float m) {
  const int w = targetWidth(), h = targetHeight();
  // Written as a negation so that NaN is rejected as well.
  if (!(m > 0 && m <= 1)) {
    lastError_ = "DrawZoomPass: scale out of range";
    return false;
  }
  // The single walk covers only the plain case: it knows no clip, needs equal sizes and linear
  // sampling, and leaves no commands for a recording. Anything else takes the two quads, which
  // also report the error when the source has no pixels.
  if (headless() && !recording_ && !softClip_ && &source != target_.get() && source.width() == w &&
      source.height() == h && source.filter() == TextureFilter::Linear && source.data()) {
    // Counts as the two draws it replaces, so the total does not depend on the path taken.
    rasterisedCalls_ += 2;
    soft::AverageWithScaled({targetPixels(), w, h}, {source.data(), w, h}, center.x, float(h) - center.y, m);
    return true;
  }
  auto quad = [&](float scale, Color tint) {
    auto at = [&](float x, float y) {
      // Dividing by the scale pushes corners away from the centre: with centre 100 and scale 0.5,
      // x 0 lands at -100, an enlargement of two.
      return Vec2{center.x + (x - center.x) / scale, center.y + (y - center.y) / scale};
    };
    const float sw = float(source.width()), sh = float(source.height());
    const Vertex v[4] = {{at(0, 0), tint, {0, 0}},
                         {at(sw, 0), tint, {1, 0}},
                         {at(sw, sh), tint, {1, 1}},
                         {at(0, sh), tint, {0, 1}}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    return DrawTriangles(&source, v, kIndices);
  };
  // The opaque copy must come first, because the second quad at half alpha then mixes with it to
  // about the mean of both.
  const bool copied = quad(1, Color::White());
  // The scaled quad is drawn even if the copy failed, and either failure makes the result false.
  return quad(m, {1, 1, 1, 0.5f}) && copied;
}

}  // namespace engine
