/*
 * Turns controller JSON into an AnimatorController and looks up states by name. ReadResource
 * fetches the text and hands it to Parse, which lets the reflection system fill a ControllerFile
 * and then moves its layers into the asset. The Check functions are attached as afterLoad hooks
 * that reject bad data and fill in defaults, so a loaded layer has uniquely named states with
 * clips, and its default and next names resolve within it.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/JsonParse.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// The file's top level; the layers move into the controller once checked.
struct ControllerFile {
  std::vector<AnimatorLayer> layers;
};

Status CheckState(void* object, LoadContext& ctx) {
  const auto& s = *static_cast<const AnimatorState*>(object);
  if (s.name.empty()) return ctx.Fail("a state needs a \"name\"");
  if (!s.clip) return ctx.Fail("state \"" + s.name + "\" needs a \"clip\"");
  return Status::Ok();
}

Status CheckLayer(void* object, LoadContext& ctx) {
  auto& layer = *static_cast<AnimatorLayer*>(object);
  if (layer.states.empty()) return ctx.Fail("a layer needs at least one state");
  // IndexOf returns the first match, so a repeated name shows up as a smaller index: in Idle, Run,
  // Idle the third entry finds 0 instead of 2.
  for (size_t i = 0; i < layer.states.size(); ++i)
    if (layer.IndexOf(layer.states[i].name) != static_cast<int>(i))
      return ctx.Fail("two states are named \"" + layer.states[i].name + "\"");
  // Filled in before the lookup below, which would otherwise reject the empty name.
  if (layer.defaultState.empty()) layer.defaultState = layer.states.front().name;
  if (!layer.Find(layer.defaultState))
    return ctx.Fail("the default state \"" + layer.defaultState + "\" is not a state of the layer");
  for (const AnimatorState& s : layer.states)
    if (!s.next.empty() && !layer.Find(s.next))
      return ctx.Fail("state \"" + s.name + "\": next state \"" + s.next + "\" is not a state of the layer");
  return Status::Ok();
}

Status CheckController(void* object, LoadContext& ctx) {
  auto& file = *static_cast<ControllerFile*>(object);
  if (file.layers.empty()) return ctx.Fail("a controller needs at least one layer");
  // Counted from 0, so an unnamed second layer becomes "Layer 1".
  for (size_t i = 0; i < file.layers.size(); ++i)
    if (file.layers[i].name.empty()) file.layers[i].name = "Layer " + std::to_string(i);
  return Status::Ok();
}

// Registered on first use, so a parse works before the engine's types are.
const TypeInfo& ControllerFileType() {
  // ControllerFile is registered last, so finding it means the other two records and their hooks
  // are in place too.
  if (const TypeInfo* t = TypeRegistry::Get().Find(typeid(ControllerFile))) return *t;
  RegisterRecord<AnimatorState>("AnimatorState")
      .Field("name", &AnimatorState::name)
      .Field("clip", &AnimatorState::clip)
      .Field("speed", &AnimatorState::speed)
      .Field("next", &AnimatorState::next)
      .info()
      .afterLoad = CheckState;
  RegisterRecord<AnimatorLayer>("AnimatorLayer")
      .Field("name", &AnimatorLayer::name)
      .Field("defaultState", &AnimatorLayer::defaultState)
      .Field("states", &AnimatorLayer::states)
      .info()
      .afterLoad = CheckLayer;
  TypeInfo& file =
      RegisterRecord<ControllerFile>("AnimatorController").Field("layers", &ControllerFile::layers).info();
  file.afterLoad = CheckController;
  return file;
}

}  // namespace

// The pointer leads into states and is good only until that vector changes.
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
  LoadContext ctx{std::string(file)};
  if (!parsed->is_object()) return ctx.Fail("an animator controller must be a JSON object");
  // Loaded into a local, so a failure returns before any controller exists.
  ControllerFile data;
  ENGINE_TRY(ControllerFileType().LoadFields(&data, *parsed, ctx));
  auto controller = std::make_shared<AnimatorController>();
  controller->SetPath(std::string(path));
  const size_t slash = path.rfind('/');
  // The part after the last slash: "Robot/Main" is named "Main", and a path with no slash is used
  // whole.
  controller->SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
  controller->m_layers = std::move(data.layers);
  return controller;
}

Result<std::shared_ptr<AnimatorController>> AnimatorController::ReadResource(std::string_view path) {
  static constexpr std::string_view kExt[] = {kExtension};
  Result<std::string> text = Resources::ReadText(path, kExt);
  if (!text) return text.status();
  // The path comes without its extension, so it is added back to name the file in error messages.
  return Parse(*text, std::string(path) + std::string(kExtension), path);
}

}  // namespace engine
