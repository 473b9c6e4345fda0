/*
 * Keeps one process-wide set of state-machine variables, filled from JSON on first use and
 * extended by code. Each global has a live copy, which lookups hand out, and a declared copy
 * holding the value to go back to. A load parses into a scratch set, then merges it by name into
 * both, assigning to live variables that exist instead of replacing them. Lookups and declarations
 * start the first load themselves and drop its status; EnsureLoaded reports it and also notices a
 * changed root.
 */
#include "engine/fsm/FsmGlobals.h"

#include <array>

#include "engine/fsm/FsmCodec.h"
#include "engine/reflect/LoadContext.h"
#include "engine/resources/JsonParse.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
constexpr std::array<std::string_view, 1> kExtensions = {".json"};
}

FsmGlobals& FsmGlobals::Get() {
  static FsmGlobals globals;
  return globals;
}

Status FsmGlobals::EnsureLoaded() {
  if (!m_loaded || m_loadedRoot != Resources::root().string()) return Reload();
  return m_loadStatus;
}

Status FsmGlobals::Reload() {
  // Set before reading, so a failed read counts as loaded: lookups do not retry it, and
  // EnsureLoaded returns the stored error until the root changes.
  m_loaded = true;
  m_loadedRoot = Resources::root().string();
  m_loadStatus = Read();
  return m_loadStatus;
}

Status FsmGlobals::Read() {
  const std::string file = std::string(kResourcePath) + ".json";
  if (!Resources::Exists(kResourcePath, kExtensions)) return Status::Ok();
  Result<std::string> text = Resources::ReadText(kResourcePath, kExtensions);
  if (!text.ok()) return text.status();
  Result<nlohmann::json> doc = ParseJson(*text, file);
  if (!doc.ok()) return doc.status();
  LoadContext ctx(file);
  if (!doc->is_object()) return ctx.Fail("expected { \"variables\": [...] }");
  for (auto it = doc->begin(); it != doc->end(); ++it)
    if (it.key() != "variables" && it.key() != "comment") return ctx.Fail("unknown key \"" + it.key() + "\"");
  auto vars = doc->find("variables");
  if (vars == doc->end()) return Status::Ok();
  if (!vars->is_array()) return ctx.Fail("\"variables\" must be an array");
  FsmVariables read;
  ctx.fieldName = "variables";
  for (const Json& j : *vars) ENGINE_TRY(fsmcodec::LoadVariable(read, j, ctx));
  ENGINE_TRY(ctx.ResolveFixups());  // globals cannot name scene objects: any reference fails here
  for (size_t i = 0; i < read.size(); ++i) {
    const FsmVariable& v = read[i];
    FsmVariable* live = m_vars.Find(v.name());
    if (live && live->type() != v.type())
      return ctx.Fail("global \"" + v.name() + "\" changed its type; restart to apply");
    if (!live) live = m_vars.Add(v.name(), v.type());
    live->AssignFrom(v);
    FsmVariable* declared = m_declared.Find(v.name());
    if (!declared) declared = m_declared.Add(v.name(), v.type());
    declared->AssignFrom(v);
  }
  return Status::Ok();
}

// Lookups read the file once but do not check the root: they may run every frame.
FsmVariable* FsmGlobals::Find(std::string_view name) {
  if (!m_loaded) (void)Reload();
  return m_vars.Find(name);
}

FsmVariable* FsmGlobals::Find(std::string_view name, FsmVarType type) {
  if (!m_loaded) (void)Reload();
  return m_vars.Find(name, type);
}

FsmVariable* FsmGlobals::Declare(std::string name, FsmVarType type) {
  if (!m_loaded) (void)Reload();
  FsmVariable* v = m_vars.Add(name, type);
  // Add and Find need the name first, so it is moved only here. A global that is already declared
  // keeps its declared value, and a type clash (null v) records nothing.
  if (v && !m_declared.Find(name)) m_declared.Add(std::move(name), type);
  return v;
}

void FsmGlobals::ResetValues() {
  for (size_t i = 0; i < m_declared.size(); ++i)
    if (FsmVariable* live = m_vars.Find(m_declared[i].name())) live->AssignFrom(m_declared[i]);
}

}  // namespace engine
