/*
 * Turns the JSON text of a sprite's settings into a SpriteSettings through the reflection system.
 * ParseSpriteSettings parses the text, insists on an object, and lets the type record built by
 * SettingsType load the fields into a default-constructed value. The small check functions are
 * attached to the fields there, and the SpriteBorder codec handles the one field type defined
 * here.
 */
#include "engine/render/SpriteSettings.h"

#include <vector>

#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/JsonParse.h"

namespace engine {

// [left, bottom, right, top], as the file writes it.
template <>
struct Codec<SpriteBorder> {
  static Status Load(SpriteBorder& v, const Json& j, LoadContext& ctx) {
    // The count is checked before any element is read, because f[0] to f[3] are indexed below.
    if (!j.is_array() || j.size() != 4)
      return ctx.Fail("expected [left, bottom, right, top], got " + j.dump());
    std::vector<float> f;
    ENGINE_TRY(Codec<std::vector<float>>::Load(f, j, ctx));
    v = {f[0], f[1], f[2], f[3]};
    return Status::Ok();
  }
  static Json Save(const SpriteBorder& v) { return Json::array({v.left, v.bottom, v.right, v.top}); }
  static void Copy(SpriteBorder& d, const SpriteBorder& s, const CloneMap*) { d = s; }
  static constexpr const char* kind = "SpriteBorder";
};

namespace {

// Rasterising far beyond this only wastes memory; art is drawn near 1x.
constexpr float kMaxScale = 16;

Status Positive(const float& v, LoadContext& ctx) {
  // The comparison is false for NaN, so NaN is refused along with zero and negatives.
  return v > 0 ? Status::Ok() : ctx.Fail("must be a positive number");
}

Status NotEmpty(const std::string& v, LoadContext& ctx) {
  return v.empty() ? ctx.Fail("must be a non-empty string") : Status::Ok();
}

Status InsideImage(const std::optional<Rect>& v, LoadContext& ctx) {
  // A missing rect passes. The image's size is not known here, so the far edges are not compared
  // with it.
  if (v && (v->x < 0 || v->y < 0 || !(v->width > 0) || !(v->height > 0)))
    return ctx.Fail("must have x, y >= 0 and a positive width and height");
  return Status::Ok();
}

Status NotNegative(const SpriteBorder& v, LoadContext& ctx) {
  if (v.left < 0 || v.bottom < 0 || v.right < 0 || v.top < 0) return ctx.Fail("must not be negative");
  return Status::Ok();
}

Status ScaleInRange(const float& v, LoadContext& ctx) {
  if (v > 0 && v <= kMaxScale) return Status::Ok();
  // The 16 in this message repeats kMaxScale; change both together.
  return ctx.Fail("must be a number above 0 and at most 16");
}

// Registered on first use, so a parse works before the engine's types are.
const TypeInfo& SettingsType() {
  // Looking the type up first keeps a second parse from registering it again.
  if (const TypeInfo* t = TypeRegistry::Get().Find(typeid(SpriteSettings))) return *t;
  return RegisterRecord<SpriteSettings>("SpriteSettings")
      .Field("pivot", &SpriteSettings::pivot)
      .Field("pixelsPerUnit", &SpriteSettings::pixelsPerUnit, Positive)
      .Field("name", &SpriteSettings::name, NotEmpty)
      .Field("rect", &SpriteSettings::rect, InsideImage)
      .Field("border", &SpriteSettings::border, NotNegative)
      .Field("scale", &SpriteSettings::scale, ScaleInRange)
      .info();
}

}  // namespace

Result<SpriteSettings> ParseSpriteSettings(std::string_view text, std::string_view fileName) {
  Result<Json> parsed = ParseJson(text, fileName);
  if (!parsed) return parsed.status();
  if (!parsed->is_object()) {
    return Status::Error(std::string(fileName) + ": expected a JSON object at the top level");
  }
  SpriteSettings s;
  LoadContext ctx{std::string(fileName)};
  ENGINE_TRY(SettingsType().LoadFields(&s, *parsed, ctx));
  return s;
}

}  // namespace engine
