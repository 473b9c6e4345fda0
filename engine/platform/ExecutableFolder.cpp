#include "engine/platform/ExecutableFolder.h"

#include <SDL.h>

namespace engine {

std::filesystem::path ExecutableFolder() {
  // SDL_GetBasePath needs no SDL_Init and knows each platform's way.
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::filesystem::path folder(base);
  SDL_free(base);
  return folder;
}

}  // namespace engine
