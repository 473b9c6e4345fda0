#pragma once
// Field codec of ValueEvent, for registration code only (include after
// TypeBuilder.h): lets RegisterComponent(...).Field() take ValueEvent fields.

#include "engine/reflect/Codec.h"
#include "engine/ui/ValueEvent.h"

namespace engine {

template <class T>
struct Codec<ValueEvent<T>> {
  static Status Load(ValueEvent<T>& v, const Json& j, LoadContext& ctx) {
    PersistentEvent tmp;
    ENGINE_TRY(codec::LoadEvent(tmp, j, ctx));
    v.calls = std::move(tmp.calls);
    return Status::Ok();
  }
  static Json Save(const ValueEvent<T>& v) {
    PersistentEvent tmp;
    tmp.calls = v.calls;
    return codec::SaveEvent(tmp);
  }
  static void Copy(ValueEvent<T>& d, const ValueEvent<T>& s, const CloneMap* map) {
    PersistentEvent tmp;
    tmp.calls = s.calls;
    codec::RemapEvent(tmp, map);
    d.calls = std::move(tmp.calls);
  }
  static constexpr const char* kind = "event";
};

}  // namespace engine
