#pragma once
// Base of framework and game managers reached through T::SP(). The instance is
// created with T's parameterless constructor on the first read and is never
// replaced or destroyed. A manager whose constructor registers event handlers
// must not be read before the director has created the event manager.
//
//   class LevelManager : public TBSingleton<LevelManager> { ... };
//   LevelManager::SP()->Init();

namespace Tamber {

template <class T>
class TBSingleton {
 public:
  static T* SP() {
    // Never deleted: managers stay valid while other statics shut down.
    static T* const instance = new T();
    return instance;
  }

  TBSingleton(const TBSingleton&) = delete;
  TBSingleton& operator=(const TBSingleton&) = delete;

 protected:
  TBSingleton() = default;
  ~TBSingleton() = default;
};

}  // namespace Tamber
