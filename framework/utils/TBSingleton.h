#pragma once
// Base of framework and game managers reached through T::SP(). The instance is
// created with T's parameterless constructor on the first read and lives until
// engine::StateReset::ResetAll (tests) destroys it; the next read then creates
// a fresh one. The game never destroys it. A manager whose constructor
// registers event handlers must not be read before the director has created
// the event manager.
//
//   class LevelManager : public TBSingleton<LevelManager> { ... };
//   LevelManager::SP()->Init();

#include "engine/state/StateReset.h"

namespace Tamber {

template <class T>
class TBSingleton {
 public:
  static T* SP() {
    if (!s_instance) {
      T* created = new T();
      s_instance = created;
      engine::StateReset::Register(
          [created] {
            if (s_instance == created) s_instance = nullptr;
            delete created;
          },
          engine::StateReset::Keep::Once);
    }
    return s_instance;
  }

  TBSingleton(const TBSingleton&) = delete;
  TBSingleton& operator=(const TBSingleton&) = delete;

 protected:
  TBSingleton() = default;
  ~TBSingleton() = default;

 private:
  static inline T* s_instance = nullptr;
};

}  // namespace Tamber
