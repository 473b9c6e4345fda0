// Built into the test executables of the sanitizer build (asan preset): the
// sanitizers' defaults, which the *SAN_OPTIONS variables still override.

#include <dlfcn.h>

// Allocation stacks are walked in full: the system libraries have no frame
// pointers, and the suppressions name functions inside them.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=1:detect_stack_use_after_return=1:fast_unwind_on_malloc=0";
}

// What the system libraries keep until exit is listed, with reasons, there.
extern "C" const char* __lsan_default_options() {
  return "suppressions=" LOCKWISE_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// LeakSanitizer cannot see the pointers the JVM keeps in its own heap, so in
// a process that loaded the JVM everything reached only from there would be
// reported as leaked: such a process skips the leak check at exit.
extern "C" int __lsan_is_turned_off() {
  void* jvm = dlopen("libjvm.so", RTLD_LAZY | RTLD_NOLOAD);
  if (!jvm) return 0;
  dlclose(jvm);
  return 1;
}
