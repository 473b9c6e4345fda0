/*
 * Turns animation clip JSON into an AnimationClip and samples its curves. Parse loads the text
 * into ClipFile through the reflection tables, whose after-load checks validate each curve and
 * event and convert raw key data into typed keys. The checked parts then move into the clip
 * through AddCurve and AddEvent, which keep its length and the order of its events. Sampling
 * relies on the strictly increasing key times that ReadKeys enforces.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/resources/JsonParse.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Marks a curve read without a "property".
constexpr auto kNoProperty = static_cast<AnimProperty>(0xFF);

// What the file holds; checked and turned into a clip once every field is
// read. Key values depend on the curve's property, so they are kept as read.
struct CurveFile : AnimCurve {
  CurveFile() { property = kNoProperty; }
  Json keyData;
};

struct EventFile : AnimEvent {
  EventFile() { time = std::numeric_limits<float>::quiet_NaN(); }  // NaN: not given
};

struct ClipFile {
  std::string name;
  float length = std::numeric_limits<float>::quiet_NaN();  // NaN: from the keys and events
  bool loop = false;
  std::vector<CurveFile> curves;
  std::vector<EventFile> events;
};

// The default clip name: "hero/walk" gives "walk", and a path without a slash is used whole.
std::string LastPart(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

Status NotNegative(const float& value, LoadContext& ctx) {
  return value < 0 ? ctx.Fail("must not be negative") : Status::Ok();
}

Status ReadVector(const Json& j, AnimCurve& curve, AnimKey& key, LoadContext& ctx) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3)
    return ctx.Fail("a key value must be [x, y] or [x, y, z]");
  const int n = static_cast<int>(j.size());
  // ReadKeys appends a key only after its value is read, so keys is empty just for the first one.
  // That key settles whether the curve has 2 or 3 components, replacing the default from
  // ComponentsOf.
  if (curve.keys.empty()) curve.components = n;
  if (n != curve.components) return ctx.Fail("every key of a curve needs the same number of values");
  for (int i = 0; i < n; ++i) ENGINE_TRY(codec::LoadFloat(key.value[i], j[i], ctx));
  return Status::Ok();
}

Status ReadValue(const Json& j, AnimCurve& curve, AnimKey& key, LoadContext& ctx) {
  switch (curve.property) {
    case AnimProperty::Position:
    case AnimProperty::Scale:
      return ReadVector(j, curve, key, ctx);
    case AnimProperty::Color: {
      Color c;
      ENGINE_TRY(codec::LoadColor(c, j, ctx));
      key.value[0] = c.r;
      key.value[1] = c.g;
      key.value[2] = c.b;
      key.value[3] = c.a;
      return Status::Ok();
    }
    case AnimProperty::Active:
      if (!j.is_boolean()) return ctx.Fail("an \"active\" key value must be true or false");
      key.value[0] = j.get<bool>() ? 1.0f : 0.0f;
      return Status::Ok();
    case AnimProperty::Sprite: {
      std::shared_ptr<Sprite> sprite;
      ENGINE_TRY(Codec<std::shared_ptr<Sprite>>::Load(sprite, j, ctx));
      if (!sprite) return ctx.Fail("a \"sprite\" key value must be a sprite path");
      // Sprites sit beside the keys, not in key.value: one is added per key in the same order, so
      // sprites[i] belongs to keys[i].
      curve.sprites.push_back(std::move(sprite));
      return Status::Ok();
    }
    // The single-number properties: one axis of position or scale, rotation and alpha.
    default:
      return codec::LoadFloat(key.value[0], j, ctx);
  }
}

int ComponentsOf(AnimProperty p) {
  switch (p) {
    case AnimProperty::Position:
    case AnimProperty::Scale:
      return 2;
    case AnimProperty::Color:
      return 4;
    default:
      return 1;
  }
}

Status ReadKeys(CurveFile& curve, LoadContext& ctx) {
  const Json& keys = curve.keyData;
  if (!keys.is_array() || keys.empty()) return ctx.Fail("a curve needs at least one key");
  // Below any allowed time, so a first key at 0 passes the "must increase" test. Equal times are
  // refused, which keeps the division in Sample away from zero.
  float last = -1;
  for (size_t i = 0; i < keys.size(); ++i) {
    const Json& k = keys[i];
    const std::string at = " (at key " + std::to_string(i) + ")";
    if (!k.is_array() || k.size() != 2) return ctx.Fail("a key must be [time, value]" + at);
    AnimKey key;
    Status s = codec::LoadFloat(key.time, k[0], ctx);
    if (s.ok() && key.time < 0) s = ctx.Fail("key times must not be negative");
    if (s.ok() && key.time <= last) s = ctx.Fail("key times must increase");
    if (s.ok()) s = ReadValue(k[1], curve, key, ctx);
    // Adds the key's index to the message already made, without passing it through ctx.Fail a
    // second time.
    if (!s.ok()) return Status::Error(s.message() + at);
    last = key.time;
    curve.keys.push_back(key);
  }
  return Status::Ok();
}

// Runs once all fields of the curve are loaded, so the keys can be read by property even when the
// file lists "keys" before "property".
Status CheckCurve(void* object, LoadContext& ctx) {
  auto& curve = *static_cast<CurveFile*>(object);
  if (curve.property == kNoProperty) return ctx.Fail("a curve needs a \"property\"");
  curve.components = ComponentsOf(curve.property);
  // On/off states and sprites have no in-between values, so this overrides whatever "interp" the
  // file gave.
  if (curve.property == AnimProperty::Active || curve.property == AnimProperty::Sprite)
    curve.interp = AnimInterp::Step;
  // Errors inside the keys should name that field; the outer name is put back on success and
  // failure alike.
  const std::string outer = ctx.fieldName;
  ctx.fieldName = "AnimCurve.keys";
  Status s = ReadKeys(curve, ctx);
  ctx.fieldName = outer;
  return s;
}

Status CheckEvent(void* object, LoadContext& ctx) {
  const auto& e = *static_cast<const EventFile*>(object);
  if (std::isnan(e.time)) return ctx.Fail("an event needs a \"time\"");
  if (e.function.empty()) return ctx.Fail("an event needs a \"function\"");
  return Status::Ok();
}

// Registered on first use, so a parse works before the engine's types are.
const TypeInfo& ClipFileType() {
  // ClipFile is registered last, so finding it means the enums and records it depends on are there
  // too.
  if (const TypeInfo* t = TypeRegistry::Get().Find(typeid(ClipFile))) return *t;
  RegisterEnum<AnimProperty>("AnimProperty", {{"position", AnimProperty::Position},
                                              {"position.x", AnimProperty::PositionX},
                                              {"position.y", AnimProperty::PositionY},
                                              {"scale", AnimProperty::Scale},
                                              {"scale.x", AnimProperty::ScaleX},
                                              {"scale.y", AnimProperty::ScaleY},
                                              {"rotation", AnimProperty::Rotation},
                                              {"color", AnimProperty::Color},
                                              {"alpha", AnimProperty::Alpha},
                                              {"active", AnimProperty::Active},
                                              {"sprite", AnimProperty::Sprite}});
  RegisterEnum<AnimInterp>(
      "AnimInterp",
      {{"linear", AnimInterp::Linear}, {"step", AnimInterp::Step}, {"smooth", AnimInterp::Smooth}});
  RegisterRecord<CurveFile>("AnimCurve")
      .Field("path", &AnimCurve::path)
      .Field("property", &AnimCurve::property)
      .Field("interp", &AnimCurve::interp)
      .Field("keys", &CurveFile::keyData)
      .info()
      .afterLoad = CheckCurve;
  RegisterRecord<EventFile>("AnimEvent")
      .Field("time", &AnimEvent::time, NotNegative)
      .Field("function", &AnimEvent::function)
      .Field("arg", &AnimEvent::arg)
      .info()
      .afterLoad = CheckEvent;
  return RegisterRecord<ClipFile>("AnimationClip")
      .Field("name", &ClipFile::name)
      .Field("length", &ClipFile::length, NotNegative)
      .Field("loop", &ClipFile::loop)
      .Field("curves", &ClipFile::curves)
      .Field("events", &ClipFile::events)
      .info();
}

// Eases in and out: 0 and 1 stay put with zero slope, and 0.25 becomes 0.15625.
float Smooth(float u) { return u * u * (3 - 2 * u); }

}  // namespace

// Index of the last key at or before t. With keys at 0, 1 and 2, t = 1 gives 1 and t = 0.5 gives
// 0; a time before the first key also gives 0.
size_t AnimCurve::KeyAt(float t) const {
  // Keys are few; the first key after t bounds the search.
  auto it = std::upper_bound(keys.begin(), keys.end(), t,
                             [](float time, const AnimKey& k) { return time < k.time; });
  return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin()) - 1;
}

// Writes only the first `components` entries of out, and nothing at all for a curve without keys,
// so the caller's values stay in the rest.
void AnimCurve::Sample(float t, float out[4]) const {
  if (keys.empty()) return;
  const size_t i = KeyAt(t);
  const AnimKey& a = keys[i];
  // Holds one key's value for step curves, after the last key and before the first, so nothing is
  // extrapolated.
  if (interp == AnimInterp::Step || i + 1 >= keys.size() || t <= a.time) {
    for (int c = 0; c < components; ++c) out[c] = a.value[c];
    return;
  }
  const AnimKey& b = keys[i + 1];
  // Keys at 1 and 3 with values 10 and 20, sampled at 1.5, give u = 0.25: 12.5 when linear,
  // 11.5625 when smooth.
  float u = (t - a.time) / (b.time - a.time);
  if (interp == AnimInterp::Smooth) u = Smooth(u);
  for (int c = 0; c < components; ++c) out[c] = a.value[c] + (b.value[c] - a.value[c]) * u;
}

void AnimationClip::AddCurve(AnimCurve curve) {
  // The last key must be the latest, as in parsed curves. The length only grows here, and is read
  // before the curve is moved away.
  if (!curve.keys.empty()) m_length = std::max(m_length, curve.keys.back().time);
  m_curves.push_back(std::move(curve));
}

void AnimationClip::AddEvent(AnimEvent event) {
  m_length = std::max(m_length, event.time);
  // upper_bound places an event after those with the same time, so ties keep the order in which
  // they were added.
  auto at = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                             [](float t, const AnimEvent& e) { return t < e.time; });
  m_events.insert(at, std::move(event));
}

Result<std::shared_ptr<AnimationClip>> AnimationClip::Parse(std::string_view text, std::string_view file,
                                                            std::string_view path) {
  Result<Json> parsed = ParseJson(text, file);
  if (!parsed) return parsed.status();
  LoadContext ctx{std::string(file)};
  if (!parsed->is_object()) return ctx.Fail("an animation clip must be a JSON object");
  ClipFile data;
  ENGINE_TRY(ClipFileType().LoadFields(&data, *parsed, ctx));

  auto clip = std::make_shared<AnimationClip>();
  clip->SetPath(std::string(path));
  clip->SetName(data.name.empty() ? LastPart(path) : data.name);
  clip->m_loop = data.loop;
  // The cast moves just the AnimCurve part; the raw keyData stays behind and goes with data.
  for (CurveFile& curve : data.curves) clip->AddCurve(std::move(static_cast<AnimCurve&>(curve)));
  for (EventFile& event : data.events) clip->AddEvent(std::move(static_cast<AnimEvent&>(event)));
  // Must follow the loops above, which stretch the length to the last key or event. A length given
  // in the file wins, even a shorter one: keys up to 2 with "length": 1.5 make a clip of 1.5.
  if (!std::isnan(data.length)) clip->m_length = data.length;
  // Tested on the final length, so a looping clip whose only key is at 0 needs an explicit length.
  if (clip->m_loop && clip->m_length <= 0) return ctx.Fail("a looping clip needs a length above 0");
  return clip;
}

Result<std::shared_ptr<AnimationClip>> AnimationClip::ReadResource(std::string_view path) {
  static constexpr std::string_view kExt[] = {kExtension};
  Result<std::string> text = Resources::ReadText(path, kExt);
  if (!text) return text.status();
  // The extension is added only to the file name used in messages; the clip keeps the bare
  // resource path.
  return Parse(*text, std::string(path) + std::string(kExtension), path);
}

}  // namespace engine
