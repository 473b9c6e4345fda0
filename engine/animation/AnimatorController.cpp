#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/LoadContext.h"
#include "engine/resources/JsonParse.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

using Json = nlohmann::json;

Status CheckMembers(const Json& j, std::initializer_list<std::string_view> known, LoadContext& ctx) {
  for (const auto& [k, v] : j.items()) {
    bool ok = false;
    for (std::string_view n : known) ok = ok || n == k;
    if (!ok) return ctx.Fail("unknown member \"" + k + "\"");
  }
  return Status::Ok();
}

Status ReadString(const Json& j, const char* key, std::string& out, LoadContext& ctx) {
  if (!j.contains(key)) return Status::Ok();
  if (!j[key].is_string()) return ctx.Fail(std::string("\"") + key + "\" must be a string");
  out = j[key].get<std::string>();
  return Status::Ok();
}

Status ReadState(const Json& j, AnimatorState& s, LoadContext& ctx) {
  if (!j.is_object()) return ctx.Fail("a state must be an object");
  ENGINE_TRY(CheckMembers(j, {"name", "clip", "speed", "next"}, ctx));
  ENGINE_TRY(ReadString(j, "name", s.name, ctx));
  if (s.name.empty()) return ctx.Fail("a state needs a \"name\"");
  ctx.fieldName = s.name;
  std::string clip;
  ENGINE_TRY(ReadString(j, "clip", clip, ctx));
  if (clip.empty()) return ctx.Fail("a state needs a \"clip\"");
  Result<std::shared_ptr<AnimationClip>> loaded = Resources::TryLoad<AnimationClip>(clip);
  if (!loaded) return ctx.Fail(loaded.message());
  s.clip = *loaded;
  if (j.contains("speed")) {
    if (!j["speed"].is_number()) return ctx.Fail("\"speed\" must be a number");
    ENGINE_TRY(codec::LoadFloat(s.speed, j["speed"], ctx));
  }
  ENGINE_TRY(ReadString(j, "next", s.next, ctx));
  ctx.fieldName.clear();
  return Status::Ok();
}

Status ReadLayer(const Json& j, AnimatorLayer& layer, LoadContext& ctx) {
  if (!j.is_object()) return ctx.Fail("a layer must be an object");
  ENGINE_TRY(CheckMembers(j, {"name", "defaultState", "states"}, ctx));
  ENGINE_TRY(ReadString(j, "name", layer.name, ctx));
  ENGINE_TRY(ReadString(j, "defaultState", layer.defaultState, ctx));
  if (!j.contains("states") || !j["states"].is_array() || j["states"].empty())
    return ctx.Fail("a layer needs at least one state");
  for (const Json& s : j["states"]) {
    AnimatorState state;
    ENGINE_TRY(ReadState(s, state, ctx));
    if (layer.Find(state.name)) return ctx.Fail("two states are named \"" + state.name + "\"");
    layer.states.push_back(std::move(state));
  }
  if (layer.defaultState.empty()) layer.defaultState = layer.states.front().name;
  if (!layer.Find(layer.defaultState))
    return ctx.Fail("the default state \"" + layer.defaultState + "\" is not a state of the layer");
  for (const AnimatorState& s : layer.states)
    if (!s.next.empty() && !layer.Find(s.next))
      return ctx.Fail("state \"" + s.name + "\": next state \"" + s.next + "\" is not a state of the layer");
  return Status::Ok();
}

}  // namespace

const AnimatorState* AnimatorLayer::Find(std::string_view state) const {
  const int i = IndexOf(state);
  return i < 0 ? nullptr : &states[static_cast<size_t>(i)];
}

int AnimatorLayer::IndexOf(std::string_view state) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state) return static_cast<int>(i);
  return -1;
}

Result<std::shared_ptr<AnimatorController>> AnimatorController::Parse(std::string_view text,
                                                                       std::string_view file,
                                                                       std::string_view path) {
  Result<Json> parsed = ParseJson(text, file);
  if (!parsed) return parsed.status();
  const Json& j = *parsed;
  LoadContext ctx{std::string(file)};
  if (!j.is_object()) return ctx.Fail("an animator controller must be a JSON object");
  ENGINE_TRY(CheckMembers(j, {"layers"}, ctx));
  if (!j.contains("layers") || !j["layers"].is_array() || j["layers"].empty())
    return ctx.Fail("a controller needs at least one layer");
  auto controller = std::make_shared<AnimatorController>();
  controller->SetPath(std::string(path));
  const size_t slash = path.rfind('/');
  controller->SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
  for (size_t i = 0; i < j["layers"].size(); ++i) {
    AnimatorLayer layer;
    layer.name = "Layer " + std::to_string(i);
    ctx.objectName = "layer " + std::to_string(i);
    ENGINE_TRY(ReadLayer(j["layers"][i], layer, ctx));
    controller->m_layers.push_back(std::move(layer));
  }
  return controller;
}

Result<std::shared_ptr<AnimatorController>> AnimatorController::ReadResource(std::string_view path) {
  static constexpr std::string_view kExt[] = {kExtension};
  Result<std::string> text = Resources::ReadText(path, kExt);
  if (!text) return text.status();
  return Parse(*text, std::string(path) + std::string(kExtension), path);
}

}  // namespace engine
