/*
 * Loads a text asset by reading the path with kExtensions and moving the result in, or returns the
 * read error.
 */
#include "engine/resources/TextAsset.h"

#include "engine/resources/Resources.h"

namespace engine {

Result<std::shared_ptr<TextAsset>> TextAsset::ReadResource(std::string_view path) {
  Result<std::string> text = Resources::ReadText(path, kExtensions);
  if (!text) return text.status();
  return std::make_shared<TextAsset>(std::move(*text));
}

}  // namespace engine
