#pragma once
// Base of assets that hold one parsed JSON object read from a file (prefabs,
// scenes); the file name is kept for messages. Only these headers see
// nlohmann/json, and only its forward declarations.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/Status.h"
#include "engine/resources/Asset.h"

namespace engine {

class JsonDocumentAsset : public Asset {
 public:
  ~JsonDocumentAsset() override;

  // Always a JSON object.
  const nlohmann::json& document() const { return *m_document; }
  // The file it came from relative to the resource root, e.g. "Prefabs/Door.prefab.json".
  const std::string& fileName() const { return m_fileName; }

 protected:
  JsonDocumentAsset(std::string fileName, std::unique_ptr<nlohmann::json> document);

  // Parses `text`; the error names `fileName` and gives the parser's line and column.
  static Result<std::unique_ptr<nlohmann::json>> ParseObject(std::string_view text,
                                                             std::string_view fileName);
  // Reads path + extension below the resource root and parses it.
  static Result<std::unique_ptr<nlohmann::json>> ReadObject(std::string_view path,
                                                            std::string_view extension);

 private:
  std::string m_fileName;
  std::unique_ptr<nlohmann::json> m_document;
};

}  // namespace engine
