/*
 * Encodes the caller's pixels through an SDL surface into a temporary file, then renames it to the
 * final path once encoding has succeeded.
 */
#include "engine/render/backend/JpegFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

namespace engine {

Status WriteJpeg(const std::string& path, std::span<const uint8_t> rgba, int width, int height, int quality) {
  // The casts to size_t keep the product from overflowing int for large pictures.
  if (rgba.empty() || width <= 0 || height <= 0 ||
      rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
    return Status::Error(path + ": the texture has no pixels to save");
  // The surface borrows rgba without copying it, and freeing the surface leaves the pixels alone.
  // SDL takes a non-const pointer, hence the cast.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height,
                                                            32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return Status::Error(path + ": " + SDL_GetError());
  const std::string temp = path + ".tmp";
  const int rc = IMG_SaveJPG(surface, temp.c_str(), quality);
  SDL_FreeSurface(surface);
  std::error_code ec;
  if (rc != 0) {
    std::filesystem::remove(temp, ec);
    return Status::Error(path + ": " + IMG_GetError());
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return Status::Error(path + ": " + ec.message());
  }
  return Status::Ok();
}

}  // namespace engine
