#pragma once
// JSON forms of action parameters and of the machine's own fields, as Codec
// specialisations for the reflection field tables. Included by registration
// code only (through FsmTypeBuilder.h), never by action headers.
//
//   value parameters   constant | null (none) | {"var": name} | {"global": name}
//   FsmObject          {"ref": id, "component"?: type} | "<resource path>" (asset kinds)
//   FsmGameObject      {"ref": id}
//   FsmOwnerDefault    "owner" (default) | {"ref": id} | binding | null (none)
//   FsmEvent           "<event name>" | null
//   FsmEventTarget     "self" | "broadcast" | { "target": kind, "gameObject", "fsmName",
//                      "fsm", "excludeSelf", "sendToChildren" }
//   FsmVar             any constant (its JSON form gives the type) or a binding

#include "engine/fsm/FsmParams.h"
#include "engine/fsm/FsmState.h"
#include "engine/fsm/FsmVariables.h"
#include "engine/reflect/Codec.h"

namespace engine {

namespace fsmcodec {

#define ENGINE_FSM_CODEC_FUNCTIONS(P)                 \
  Status Load(P& v, const Json& j, LoadContext& ctx); \
  Json Save(const P& v);                              \
  void Copy(P& dst, const P& src, const CloneMap* map);

ENGINE_FSM_CODEC_FUNCTIONS(FsmInt)
ENGINE_FSM_CODEC_FUNCTIONS(FsmFloat)
ENGINE_FSM_CODEC_FUNCTIONS(FsmBool)
ENGINE_FSM_CODEC_FUNCTIONS(FsmString)
ENGINE_FSM_CODEC_FUNCTIONS(FsmVector2)
ENGINE_FSM_CODEC_FUNCTIONS(FsmVector3)
ENGINE_FSM_CODEC_FUNCTIONS(FsmColor)
ENGINE_FSM_CODEC_FUNCTIONS(FsmObject)
ENGINE_FSM_CODEC_FUNCTIONS(FsmGameObject)
ENGINE_FSM_CODEC_FUNCTIONS(FsmVar)
ENGINE_FSM_CODEC_FUNCTIONS(FsmEvent)
ENGINE_FSM_CODEC_FUNCTIONS(FsmOwnerDefault)
ENGINE_FSM_CODEC_FUNCTIONS(FsmEventTarget)
ENGINE_FSM_CODEC_FUNCTIONS(FsmVariables)
ENGINE_FSM_CODEC_FUNCTIONS(FsmStateList)
#undef ENGINE_FSM_CODEC_FUNCTIONS

// Reads one variable declaration { "name", "type", "value"? } into `vars`.
Status LoadVariable(FsmVariables& vars, const Json& j, LoadContext& ctx);

template <class P>
struct CodecOf {
  static Status Load(P& v, const Json& j, LoadContext& ctx) { return fsmcodec::Load(v, j, ctx); }
  static Json Save(const P& v) { return fsmcodec::Save(v); }
  static void Copy(P& d, const P& s, const CloneMap* map) { fsmcodec::Copy(d, s, map); }
};

}  // namespace fsmcodec

template <>
struct Codec<FsmInt> : fsmcodec::CodecOf<FsmInt> {
  static constexpr const char* kind = "FsmInt";
};
template <>
struct Codec<FsmFloat> : fsmcodec::CodecOf<FsmFloat> {
  static constexpr const char* kind = "FsmFloat";
};
template <>
struct Codec<FsmBool> : fsmcodec::CodecOf<FsmBool> {
  static constexpr const char* kind = "FsmBool";
};
template <>
struct Codec<FsmString> : fsmcodec::CodecOf<FsmString> {
  static constexpr const char* kind = "FsmString";
};
template <>
struct Codec<FsmVector2> : fsmcodec::CodecOf<FsmVector2> {
  static constexpr const char* kind = "FsmVector2";
};
template <>
struct Codec<FsmVector3> : fsmcodec::CodecOf<FsmVector3> {
  static constexpr const char* kind = "FsmVector3";
};
template <>
struct Codec<FsmColor> : fsmcodec::CodecOf<FsmColor> {
  static constexpr const char* kind = "FsmColor";
};
template <>
struct Codec<FsmObject> : fsmcodec::CodecOf<FsmObject> {
  static constexpr const char* kind = "FsmObject";
};
template <>
struct Codec<FsmGameObject> : fsmcodec::CodecOf<FsmGameObject> {
  static constexpr const char* kind = "FsmGameObject";
};
template <>
struct Codec<FsmVar> : fsmcodec::CodecOf<FsmVar> {
  static constexpr const char* kind = "FsmVar";
};
template <>
struct Codec<FsmEvent> : fsmcodec::CodecOf<FsmEvent> {
  static constexpr const char* kind = "FsmEvent";
};
template <>
struct Codec<FsmOwnerDefault> : fsmcodec::CodecOf<FsmOwnerDefault> {
  static constexpr const char* kind = "FsmOwnerDefault";
};
template <>
struct Codec<FsmEventTarget> : fsmcodec::CodecOf<FsmEventTarget> {
  static constexpr const char* kind = "FsmEventTarget";
};
template <>
struct Codec<FsmVariables> : fsmcodec::CodecOf<FsmVariables> {
  static constexpr const char* kind = "FsmVariables";
};
template <>
struct Codec<FsmStateList> : fsmcodec::CodecOf<FsmStateList> {
  static constexpr const char* kind = "FsmStates";
};

}  // namespace engine
