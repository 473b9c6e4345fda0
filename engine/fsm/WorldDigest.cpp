/*
 * Builds a line-per-item text of the world and hashes it. DescribeWorld passes one string through
 * the helpers, which append to it in traversal order: scenes, then objects depth first with their
 * machines, then globals. The order of items is therefore part of the digest.
 */
#include "engine/fsm/WorldDigest.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmGlobals.h"

namespace engine {
namespace {

void DescribeVariables(const FsmVariables& vars, const std::string& indent, std::string& out) {
  for (size_t i = 0; i < vars.size(); ++i) out += indent + vars[i].name() + "=" + vars[i].ToString() + "\n";
}

// Appends the object, its machines, then its children, extending the path on the way down: a child
// B of root A is written as "A/B on" or "A/B off".
void DescribeObject(const GameObject& go, const std::string& path, std::string& out) {
  out += path + (go.activeSelf() ? " on\n" : " off\n");
  for (const Fsm* fsm : go.GetComponents<Fsm>()) {
    out += "  fsm " + fsm->fsmName() + " in " + std::string(fsm->activeStateName()) + "\n";
    DescribeVariables(fsm->m_variables, "    ", out);
  }
  for (size_t i = 0; i < go.childCount(); ++i) {
    const GameObject& child = *go.GetChild(i);
    DescribeObject(child, path + "/" + child.name(), out);
  }
}

void DescribeScene(const Scene* scene, std::string& out) {
  if (!scene) return;
  out += "scene " + scene->name() + "\n";
  for (const GameObject* root : scene->GetRootGameObjects()) DescribeObject(*root, root->name(), out);
}

}  // namespace

std::string DescribeWorld() {
  std::string out;
  DescribeScene(World::Get().activeScene(), out);
  DescribeScene(World::Get().persistentScene(), out);
  out += "globals\n";
  DescribeVariables(FsmGlobals::Get().variables(), "  ", out);
  return out;
}

std::string WorldDigest() {
  uint64_t h = 14695981039346656037ull;
  // Bytes are taken as unsigned: a negative char would be sign-extended and flip the upper bits of
  // h too.
  for (const unsigned char c : DescribeWorld()) {
    // FNV-1a xors before it multiplies; swapping the two steps gives a different hash.
    h ^= c;
    h *= 1099511628211ull;
  }
  // Sixteen digits plus the terminating zero.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}

}  // namespace engine
