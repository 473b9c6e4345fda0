/*
 * Gives JSON assets two ways to get a document: ReadObject fetches text through Resources and
 * passes it to ParseObject, which accepts nothing but a top-level object.
 */
#include "engine/resources/JsonDocumentAsset.h"

#include <nlohmann/json.hpp>

#include "engine/resources/JsonParse.h"
#include "engine/resources/Resources.h"

namespace engine {

JsonDocumentAsset::JsonDocumentAsset(std::string fileName, std::unique_ptr<nlohmann::json> document)
    : m_fileName(std::move(fileName)), m_document(std::move(document)) {}

// Defined here, where the json type is complete: the header has just its forward declaration, and
// unique_ptr needs the full type to delete it.
JsonDocumentAsset::~JsonDocumentAsset() = default;

Result<std::unique_ptr<nlohmann::json>> JsonDocumentAsset::ParseObject(std::string_view text,
                                                                       std::string_view fileName) {
  Result<nlohmann::json> parsed = ParseJson(text, fileName);
  if (!parsed) return parsed.status();
  // Valid JSON such as [1] or 7 stops here, which keeps document() an object.
  if (!parsed->is_object()) {
    return Status::Error(std::string(fileName) + ": expected a JSON object at the top level");
  }
  return std::make_unique<nlohmann::json>(std::move(*parsed));
}

Result<std::unique_ptr<nlohmann::json>> JsonDocumentAsset::ReadObject(std::string_view path,
                                                                      std::string_view extension) {
  const std::string_view extensions[] = {extension};
  Result<std::string> text = Resources::ReadText(path, extensions);
  if (!text) return text.status();
  return ParseObject(*text, std::string(path) + std::string(extension));
}

}  // namespace engine
