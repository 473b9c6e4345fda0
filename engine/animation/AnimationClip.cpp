#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/reflect/Codec.h"
#include "engine/render/Sprite.h"
#include "engine/resources/JsonParse.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

struct PropertyName {
  std::string_view name;
  AnimProperty property;
};

constexpr PropertyName kProperties[] = {
    {"position", AnimProperty::Position}, {"position.x", AnimProperty::PositionX},
    {"position.y", AnimProperty::PositionY}, {"scale", AnimProperty::Scale},
    {"scale.x", AnimProperty::ScaleX},     {"scale.y", AnimProperty::ScaleY},
    {"rotation", AnimProperty::Rotation},  {"color", AnimProperty::Color},
    {"alpha", AnimProperty::Alpha},        {"active", AnimProperty::Active},
    {"sprite", AnimProperty::Sprite},
};

std::string LastPart(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

Status ReadNumber(const Json& j, float& out, LoadContext& ctx, const char* what) {
  if (!j.is_number()) return ctx.Fail(std::string(what) + " must be a number");
  if (Status s = codec::LoadFloat(out, j, ctx); !s.ok())
    return Status::Error(s.message() + " (" + what + ")");
  return Status::Ok();
}

Status ReadVector(const Json& j, AnimCurve& curve, AnimKey& key, LoadContext& ctx) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3)
    return ctx.Fail("a key value must be [x, y] or [x, y, z]");
  const int n = static_cast<int>(j.size());
  if (curve.keys.empty()) curve.components = n;
  if (n != curve.components) return ctx.Fail("every key of a curve needs the same number of values");
  for (int i = 0; i < n; ++i) ENGINE_TRY(ReadNumber(j[i], key.value[i], ctx, "a coordinate"));
  return Status::Ok();
}

Status ReadValue(const Json& j, AnimCurve& curve, AnimKey& key, LoadContext& ctx) {
  switch (curve.property) {
    case AnimProperty::Position:
    case AnimProperty::Scale: return ReadVector(j, curve, key, ctx);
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
      if (!j.is_string()) return ctx.Fail("a \"sprite\" key value must be a sprite path");
      const std::string path = j.get<std::string>();
      Result<std::shared_ptr<Sprite>> sprite = Resources::TryLoad<Sprite>(path);
      if (!sprite) return ctx.Fail(sprite.message());
      curve.sprites.push_back(*sprite);
      return Status::Ok();
    }
    default: return ReadNumber(j, key.value[0], ctx, "a key value");
  }
}

int ComponentsOf(AnimProperty p) {
  switch (p) {
    case AnimProperty::Position:
    case AnimProperty::Scale: return 2;
    case AnimProperty::Color: return 4;
    default: return 1;
  }
}

Status ReadCurve(const Json& j, AnimCurve& curve, LoadContext& ctx) {
  if (!j.is_object()) return ctx.Fail("a curve must be an object");
  for (const auto& [k, v] : j.items())
    if (k != "path" && k != "property" && k != "interp" && k != "keys")
      return ctx.Fail("unknown curve member \"" + k + "\"");
  if (j.contains("path")) {
    if (!j["path"].is_string()) return ctx.Fail("\"path\" must be a string");
    curve.path = j["path"].get<std::string>();
  }
  if (!j.contains("property") || !j["property"].is_string()) return ctx.Fail("a curve needs a \"property\"");
  const std::string prop = j["property"].get<std::string>();
  auto it = std::find_if(std::begin(kProperties), std::end(kProperties),
                         [&](const PropertyName& p) { return p.name == prop; });
  if (it == std::end(kProperties)) return ctx.Fail("unknown property \"" + prop + "\"");
  curve.property = it->property;
  curve.components = ComponentsOf(curve.property);
  ctx.fieldName = prop;

  if (j.contains("interp")) {
    const Json& in = j["interp"];
    const std::string name = in.is_string() ? in.get<std::string>() : std::string();
    if (name == "linear") curve.interp = AnimInterp::Linear;
    else if (name == "step") curve.interp = AnimInterp::Step;
    else if (name == "smooth") curve.interp = AnimInterp::Smooth;
    else return ctx.Fail("\"interp\" must be \"linear\", \"step\" or \"smooth\"");
  }
  if (curve.property == AnimProperty::Active || curve.property == AnimProperty::Sprite)
    curve.interp = AnimInterp::Step;

  if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
    return ctx.Fail("a curve needs at least one key");
  float last = -1;
  for (const Json& k : j["keys"]) {
    if (!k.is_array() || k.size() != 2) return ctx.Fail("a key must be [time, value]");
    AnimKey key;
    ENGINE_TRY(ReadNumber(k[0], key.time, ctx, "a key time"));
    if (key.time < 0) return ctx.Fail("key times must not be negative");
    if (key.time <= last) return ctx.Fail("key times must increase");
    last = key.time;
    ENGINE_TRY(ReadValue(k[1], curve, key, ctx));
    curve.keys.push_back(key);
  }
  return Status::Ok();
}

Status ReadEvent(const Json& j, AnimEvent& e, LoadContext& ctx) {
  if (!j.is_object()) return ctx.Fail("an event must be an object");
  for (const auto& [k, v] : j.items())
    if (k != "time" && k != "function" && k != "arg") return ctx.Fail("unknown event member \"" + k + "\"");
  if (!j.contains("time")) return ctx.Fail("an event needs a \"time\"");
  ENGINE_TRY(ReadNumber(j["time"], e.time, ctx, "an event time"));
  if (e.time < 0) return ctx.Fail("event times must not be negative");
  if (!j.contains("function") || !j["function"].is_string() || j["function"].get<std::string>().empty())
    return ctx.Fail("an event needs a \"function\"");
  e.function = j["function"].get<std::string>();
  if (j.contains("arg")) {
    const Json& a = j["arg"];
    if (a.is_string()) e.arg = a.get<std::string>();
    else if (a.is_boolean()) e.arg = a.get<bool>();
    else if (a.is_number_integer()) ENGINE_TRY(codec::LoadInt(e.arg.emplace<int>(), a, ctx));
    else if (a.is_number()) ENGINE_TRY(codec::LoadFloat(e.arg.emplace<float>(), a, ctx));
    else return ctx.Fail("an event \"arg\" must be a string, a bool or a number");
  }
  return Status::Ok();
}

float Smooth(float u) { return u * u * (3 - 2 * u); }

}  // namespace

size_t AnimCurve::KeyAt(float t) const {
  // Keys are few; the first key after t bounds the search.
  auto it = std::upper_bound(keys.begin(), keys.end(), t,
                             [](float time, const AnimKey& k) { return time < k.time; });
  return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin()) - 1;
}

void AnimCurve::Sample(float t, float out[4]) const {
  if (keys.empty()) return;
  const size_t i = KeyAt(t);
  const AnimKey& a = keys[i];
  if (interp == AnimInterp::Step || i + 1 >= keys.size() || t <= a.time) {
    for (int c = 0; c < components; ++c) out[c] = a.value[c];
    return;
  }
  const AnimKey& b = keys[i + 1];
  float u = (t - a.time) / (b.time - a.time);
  if (interp == AnimInterp::Smooth) u = Smooth(u);
  for (int c = 0; c < components; ++c) out[c] = a.value[c] + (b.value[c] - a.value[c]) * u;
}

void AnimationClip::AddCurve(AnimCurve curve) {
  if (!curve.keys.empty()) m_length = std::max(m_length, curve.keys.back().time);
  m_curves.push_back(std::move(curve));
}

void AnimationClip::AddEvent(AnimEvent event) {
  m_length = std::max(m_length, event.time);
  auto at = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                             [](float t, const AnimEvent& e) { return t < e.time; });
  m_events.insert(at, std::move(event));
}

Result<std::shared_ptr<AnimationClip>> AnimationClip::Parse(std::string_view text, std::string_view file,
                                                            std::string_view path) {
  Result<Json> parsed = ParseJson(text, file);
  if (!parsed) return parsed.status();
  const Json& j = *parsed;
  LoadContext ctx{std::string(file)};
  if (!j.is_object()) return ctx.Fail("an animation clip must be a JSON object");
  for (const auto& [k, v] : j.items())
    if (k != "name" && k != "length" && k != "loop" && k != "curves" && k != "events")
      return ctx.Fail("unknown member \"" + k + "\"");

  auto clip = std::make_shared<AnimationClip>();
  clip->SetPath(std::string(path));
  clip->SetName(LastPart(path));
  if (j.contains("name")) {
    if (!j["name"].is_string()) return ctx.Fail("\"name\" must be a string");
    clip->SetName(j["name"].get<std::string>());
  }
  if (j.contains("loop")) {
    if (!j["loop"].is_boolean()) return ctx.Fail("\"loop\" must be true or false");
    clip->m_loop = j["loop"].get<bool>();
  }
  if (j.contains("curves")) {
    if (!j["curves"].is_array()) return ctx.Fail("\"curves\" must be an array");
    for (size_t i = 0; i < j["curves"].size(); ++i) {
      ctx.objectName = "curve " + std::to_string(i);
      ctx.fieldName.clear();
      AnimCurve curve;
      ENGINE_TRY(ReadCurve(j["curves"][i], curve, ctx));
      clip->AddCurve(std::move(curve));
    }
  }
  ctx.fieldName.clear();
  if (j.contains("events")) {
    if (!j["events"].is_array()) return ctx.Fail("\"events\" must be an array");
    for (size_t i = 0; i < j["events"].size(); ++i) {
      ctx.objectName = "event " + std::to_string(i);
      AnimEvent e;
      ENGINE_TRY(ReadEvent(j["events"][i], e, ctx));
      clip->AddEvent(std::move(e));
    }
  }
  ctx.objectName.clear();
  if (j.contains("length")) {
    float length = 0;
    ENGINE_TRY(ReadNumber(j["length"], length, ctx, "\"length\""));
    if (length < 0) return ctx.Fail("\"length\" must not be negative");
    clip->m_length = length;
  }
  if (clip->m_loop && clip->m_length <= 0) return ctx.Fail("a looping clip needs a length above 0");
  return clip;
}

Result<std::shared_ptr<AnimationClip>> AnimationClip::ReadResource(std::string_view path) {
  static constexpr std::string_view kExt[] = {kExtension};
  Result<std::string> text = Resources::ReadText(path, kExt);
  if (!text) return text.status();
  return Parse(*text, std::string(path) + std::string(kExtension), path);
}

}  // namespace engine
