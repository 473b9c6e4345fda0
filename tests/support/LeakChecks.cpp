// Built into the test executables of the sanitizer build. LeakSanitizer
// cannot see the pointers the JVM keeps in its own heap, so in a process
// that loaded the JVM everything reached only from there would be reported
// as leaked: such a process skips the leak check at exit.

#include <dlfcn.h>

extern "C" int __lsan_is_turned_off() {
  void* jvm = dlopen("libjvm.so", RTLD_LAZY | RTLD_NOLOAD);
  if (!jvm) return 0;
  dlclose(jvm);
  return 1;
}
