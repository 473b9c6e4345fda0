/*
 * Routes failed assertions to one process-wide handler, kept in an atomic pointer so that it can
 * be swapped while other threads assert.
 */
#include "engine/log/Assert.h"

#include <atomic>
#include <cstdlib>
#include <string>

#include "engine/log/Log.h"

namespace engine {
namespace {

void DefaultHandler(const AssertFailure& f) {
  log::Error(std::string(f.file) + ":" + std::to_string(f.line) + ": assertion failed: " + f.condition +
             ": " + f.message);
#ifndef NDEBUG
  std::abort();
#endif
}

std::atomic<AssertHandler>& Handler() {
  static std::atomic<AssertHandler> handler{&DefaultHandler};
  return handler;
}

}  // namespace

AssertHandler SetAssertHandler(AssertHandler handler) {
  // The default is stored as a real function but reported as null, so passing the returned value
  // back later restores exactly what was installed.
  AssertHandler previous = Handler().exchange(handler ? handler : &DefaultHandler);
  return previous == &DefaultHandler ? nullptr : previous;
}

namespace detail {

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
  Handler().load()({condition, message, file, line});
}

}  // namespace detail
}  // namespace engine
