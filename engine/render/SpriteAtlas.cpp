/*
 * Loads a named collection of sprites from a JSON file and looks them up by name. ReadResource
 * checks the document, then turns each array element into an Entry, loads its sprite and adds it
 * under a unique name; the first failure abandons the whole atlas with a message saying where it
 * occurred. The sprites sit in a vector in file order, and a map from name to index serves
 * GetSprite.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/render/Sprite.h"
#include "engine/resources/JsonParse.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

using Json = nlohmann::json;

struct Entry {
  std::string name;  // empty: the sprite's own name
  std::string path;
};

Result<Entry> ReadEntry(const Json& j) {
  // A bare string is the path alone; the name stays empty and the caller uses the sprite's own.
  if (j.is_string()) return Entry{{}, j.get<std::string>()};
  if (!j.is_object()) return Status::Error("expected a sprite path or { \"name\", \"path\" }");
  Entry e;
  for (const auto& [key, value] : j.items()) {
    if (key != "name" && key != "path") return Status::Error("unknown key \"" + key + "\"");
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
      return Status::Error("\"" + key + "\" must be a non-empty string");
    }
    (key == "name" ? e.name : e.path) = value.get<std::string>();
  }
  if (e.path.empty()) return Status::Error("missing \"path\"");
  // The object form must give a name, so an empty one reaches the caller only from the string
  // form.
  if (e.name.empty()) return Status::Error("missing \"name\"");
  return e;
}

}  // namespace

Result<std::shared_ptr<SpriteAtlas>> SpriteAtlas::ReadResource(std::string_view path) {
  const std::string_view extensions[] = {kExtension};
  Result<std::string> text = Resources::ReadText(path, extensions);
  if (!text) return text.status();
  const std::string fileName = std::string(path) + std::string(kExtension);

  Result<Json> doc = ParseJson(*text, fileName);
  if (!doc) return doc.status();
  if (!doc->is_object()) {
    return Status::Error(fileName + ": expected a JSON object at the top level");
  }
  // Unknown keys are refused, so a misspelt "sprites" is reported by its actual spelling.
  for (const auto& [key, value] : doc->items()) {
    if (key != "sprites") return Status::Error(fileName + ": unknown key \"" + key + "\"");
  }
  const auto sprites = doc->find("sprites");
  if (sprites == doc->end() || !sprites->is_array()) {
    return Status::Error(fileName + ": \"sprites\" must be an array");
  }

  auto atlas = std::make_shared<SpriteAtlas>();
  for (size_t i = 0; i < sprites->size(); ++i) {
    // Positions in messages count from 0.
    const std::string where = fileName + ": sprite " + std::to_string(i);
    Result<Entry> entry = ReadEntry((*sprites)[i]);
    if (!entry) return Status::Error(where + ": " + entry.message());
    const std::string named = where + " (\"" + entry->path + "\")";
    Result<std::shared_ptr<Sprite>> sprite = Resources::TryLoad<Sprite>(entry->path);
    if (!sprite) return Status::Error(named + ": " + sprite.message());
    std::string name = entry->name.empty() ? (*sprite)->name() : entry->name;
    // Tested before Add, which would silently replace the earlier sprite. Names taken from the
    // sprites themselves can clash too.
    if (atlas->GetSprite(name)) {
      return Status::Error(named + ": another sprite is already named \"" + name + "\"");
    }
    atlas->Add(std::move(name), std::move(*sprite));
  }
  return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  const auto it = m_byName.find(name);
  return it == m_byName.end() ? nullptr : m_sprites[it->second];
}

void SpriteAtlas::Add(std::string name, std::shared_ptr<Sprite> sprite) {
  if (!sprite) return;
  // The current size is the index the new sprite will get. For a name already present, emplace
  // changes nothing and returns the existing entry.
  const auto [it, inserted] = m_byName.emplace(std::move(name), m_sprites.size());
  if (inserted) {
    m_sprites.push_back(std::move(sprite));
  } else {
    // Replacing in place keeps the sprite's position and leaves every other index valid.
    m_sprites[it->second] = std::move(sprite);
  }
}

}  // namespace engine
