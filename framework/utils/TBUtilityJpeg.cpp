// TBUtility::SaveJPG, through SDL_image. Kept apart so SDL stays out of the
// rest of the utilities.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <filesystem>

#include "engine/render/backend/Texture.h"
#include "framework/utils/TBUtility.h"

namespace Tamber {

engine::Status TBUtility::SaveJPG(const std::string& path, const engine::Texture& texture) {
  std::span<const uint8_t> rgba = texture.pixels();
  const int w = texture.width(), h = texture.height();
  if (rgba.empty() || w <= 0 || h <= 0)
    return engine::Status::Error("SaveJPG: " + path + ": the texture has no pixels to save");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(rgba.data()), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return engine::Status::Error("SaveJPG: " + path + ": " + SDL_GetError());
  // Written next to the target and renamed over it, so a failed write never
  // leaves half a picture in place of the old one.
  const std::string temp = path + ".tmp";
  const int rc = IMG_SaveJPG(surface, temp.c_str(), 100);
  SDL_FreeSurface(surface);
  std::error_code ec;
  if (rc != 0) {
    std::filesystem::remove(temp, ec);
    return engine::Status::Error("SaveJPG: " + path + ": " + IMG_GetError());
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return engine::Status::Error("SaveJPG: " + path + ": " + ec.message());
  }
  return engine::Status::Ok();
}

}  // namespace Tamber
