/*
 * Keeps the process's current Java VM and hands each thread its JNI environment. SetJavaVM and
 * StartEmbeddedJvm both record the calling thread as the main one, find a class loader and end in
 * InstallVm, which fills the class cache before publishing the VM in g_vm. From then on CurrentEnv
 * serves any thread, attaching it through EnvFor when needed, and a thread-local Attachment undoes
 * that when the thread ends.
 */
#include "engine/java/JavaRuntime.h"
#if LOCKWISE_HAVE_JNI

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/java/LibJvm.h"
#include "engine/java/SceneMessages.h"
#include "engine/java/internal/Jni.h"

namespace engine::java {
namespace {

std::atomic<JavaVM*> g_vm{nullptr};
// The default id belongs to no running thread, so no thread counts as main until a VM is set or
// started.
std::atomic<std::thread::id> g_mainThread{};
std::atomic<int> g_attachCount{0};
JavaVM* g_cachedFor = nullptr;  // the VM whose classes the cache holds; main thread only

// Threads the bridge attached are detached when they end: Android aborts
// on a thread that exits attached, and HotSpot keeps its Thread object.
struct Attachment {
  JavaVM* vm = nullptr;
  ~Attachment() {
    if (vm) vm->DetachCurrentThread();
  }
};
thread_local Attachment t_attachment;

Status NoRuntime(const std::string& why) { return Status::Error(std::string(kNoJavaRuntime) + ": " + why); }

Result<JNIEnv*> EnvFor(JavaVM* vm) {
  JNIEnv* env = nullptr;
  // GetEnv just reports whether the thread is attached; JNI_OK is the usual path after a thread's
  // first call.
  const jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (got == JNI_OK) return env;
  if (got != JNI_EDETACHED)
    return Status::Error("Java VM: no environment for this thread (JNI error " + std::to_string(got) + ")");
  const bool main = std::this_thread::get_id() == g_mainThread.load();
  std::string name = main ? "engine-main" : "engine-native-" + std::to_string(++g_attachCount);
  JavaVMAttachArgs args{JNI_VERSION_1_6, name.data(), nullptr};
#if defined(__ANDROID__)
  JNIEnv** out = &env;
#else
  void** out = reinterpret_cast<void**>(&env);
#endif
  // Other threads are daemons: a worker must never keep the VM from ending.
  const jint attached =
      main ? vm->AttachCurrentThread(out, &args) : vm->AttachCurrentThreadAsDaemon(out, &args);
  if (attached != JNI_OK)
    return Status::Error("Java VM: cannot attach thread (JNI error " + std::to_string(attached) + ")");
  // Set only for threads attached here. A thread Java had already attached returned above and must
  // not be detached by the bridge.
  t_attachment.vm = vm;
  return env;
}

jobject CallStaticLoader(JNIEnv* env, const char* cls, const char* method, const char* sig) {
  jclass c = env->FindClass(cls);
  if (!c) return nullptr;
  jmethodID m = env->GetStaticMethodID(c, method, sig);
  jobject out = m ? env->CallStaticObjectMethod(c, m) : nullptr;
  // Covers a missing method as well as a throwing call: both leave an exception pending, which has
  // to be cleared before ordinary JNI calls may follow.
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    out = nullptr;
  }
  env->DeleteLocalRef(c);
  return out;
}

// The calling thread's context class loader, else the system class loader.
jobject FindAppLoader(JNIEnv* env) {
  jobject loader = nullptr;
  if (jobject thread = CallStaticLoader(env, "java/lang/Thread", "currentThread", "()Ljava/lang/Thread;")) {
    jclass tc = env->GetObjectClass(thread);
    jmethodID get = env->GetMethodID(tc, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
    if (get) loader = env->CallObjectMethod(thread, get);
    if (env->ExceptionCheck()) {
      env->ExceptionClear();
      loader = nullptr;
    }
    env->DeleteLocalRef(tc);
    env->DeleteLocalRef(thread);
  }
  if (!loader)
    loader =
        CallStaticLoader(env, "java/lang/ClassLoader", "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
  return loader;
}

Status InstallVm(JavaVM* vm, JNIEnv* env, jobject loader) {
  // Setting the same VM again skips the cache and with it the new loader; a different VM needs its
  // own classes.
  if (g_cachedFor != vm) {
    std::string error;
    if (!internal::InitCache(env, loader, &error)) return Status::Error("Java bridge: " + error);
    g_cachedFor = vm;
  }
  // Published only once the cache is ready, because other threads take a non-null g_vm as leave to
  // call Java.
  g_vm = vm;
  internal::RegisterBridgeNatives(env);
  SceneMessages::Install();
  return Status::Ok();
}

}  // namespace

Status SetJavaVM(JavaVM* vm) {
  if (!vm) {
    // g_cachedFor is kept, so setting the same VM again later does not rebuild the cache.
    g_vm = nullptr;
    return Status::Ok();
  }
  // Must precede EnvFor, which compares against it to choose the thread's name and whether it
  // attaches as a daemon.
  g_mainThread = std::this_thread::get_id();
  Result<JNIEnv*> env = EnvFor(vm);
  if (!env) return env.status();
  jobject loader = FindAppLoader(*env);
  Status s = InstallVm(vm, *env, loader);
  if (loader) (*env)->DeleteLocalRef(loader);
  return s;
}

JavaVM* GetJavaVM() { return g_vm; }

bool IsJavaAvailable() { return g_vm != nullptr; }

bool IsBridgeMainThread() { return std::this_thread::get_id() == g_mainThread.load(); }

Result<JNIEnv*> CurrentEnv() {
  // Read once, so the null check and the use see the same VM even if another thread clears g_vm in
  // between.
  JavaVM* vm = g_vm;
  if (!vm) return NoRuntime("no Java VM was set or started");
  return EnvFor(vm);
}

Status StartEmbeddedJvm(const std::string& classPath, const std::vector<std::string>& options) {
  static std::mutex mutex;
  static std::optional<std::string> startedWith;
  static std::optional<Status> failure;
  // Held for the whole start, so a second caller waits and then sees the outcome of the first.
  std::lock_guard lock(mutex);
  if (startedWith) {
    if (*startedWith == classPath) return Status::Ok();
    return Status::Error("Java VM: already running with class path \"" + *startedWith +
                         "\" (one VM per process)");
  }
  // A failed creation is remembered and not tried again, whereas a failure to load libjvm is not
  // stored and can be retried.
  if (failure) return *failure;

  Result<LibJvm> lib = LoadLibJvm(LibJvmCandidates(std::getenv("JAVA_HOME")));
  if (!lib) return lib.status();
  using GetCreated = jint(JNICALL*)(JavaVM**, jsize, jsize*);
  using Create = jint(JNICALL*)(JavaVM**, void**, void*);
  const auto getCreated = reinterpret_cast<GetCreated>(lib->getCreatedJavaVMs);
  const auto create = reinterpret_cast<Create>(lib->createJavaVM);

  g_mainThread = std::this_thread::get_id();
  JavaVM* vm = nullptr;
  jsize count = 0;
  if (getCreated(&vm, 1, &count) == JNI_OK && count > 0) {
    // Someone else in this process made the VM already; use it.
    startedWith = classPath;
    // This thread may not be attached to the existing VM; SetJavaVM sees to that. The class path
    // and options given here are not applied to it.
    return SetJavaVM(vm);
  }

  std::vector<std::string> texts = {"-Djava.class.path=" + classPath,
                                    "-Xrs",               // leave SIGINT/SIGTERM to the game
                                    "-XX:+UseSerialGC"};  // one small heap, no GC thread per core
  texts.insert(texts.end(), options.begin(), options.end());
  std::vector<JavaVMOption> vmOptions;
  // Each option points into its string in texts, so texts must be complete by now and stay
  // unchanged until create returns.
  for (std::string& t : texts) vmOptions.push_back({t.data(), nullptr});
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(vmOptions.size());
  args.options = vmOptions.data();
  // An option the VM does not know makes creation fail instead of being skipped.
  args.ignoreUnrecognized = JNI_FALSE;

  JNIEnv* env = nullptr;
  const jint made = create(&vm, reinterpret_cast<void**>(&env), &args);
  if (made != JNI_OK) {
    failure = Status::Error("Java VM: could not start from " + lib->path + " (JNI error " +
                            std::to_string(made) + ")");
    return *failure;
  }
  startedWith = classPath;
  jobject loader = FindAppLoader(env);
  Status s = InstallVm(vm, env, loader);
  if (loader) env->DeleteLocalRef(loader);
  return s;
}

}  // namespace engine::java

#endif  // LOCKWISE_HAVE_JNI
