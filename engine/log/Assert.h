#pragma once
// ENGINE_ASSERT(cond, msg): a programmer's mistake, never a content error
// (those return a Status). The check runs in every build; a failure goes to
// the assert handler. The default handler logs the failure and, in debug
// builds, aborts. Tests replace the handler to see failures; a handler that
// returns lets the code go on past the check.

namespace engine {

struct AssertFailure {
  const char* condition;
  const char* message;
  const char* file;
  int line;
};

using AssertHandler = void (*)(const AssertFailure& failure);

// Returns the handler installed before; null restores the default.
AssertHandler SetAssertHandler(AssertHandler handler);

namespace detail {
void AssertFailed(const char* condition, const char* message, const char* file, int line);
}  // namespace detail

}  // namespace engine

#define ENGINE_ASSERT(cond, msg) \
  ((cond) ? static_cast<void>(0) : ::engine::detail::AssertFailed(#cond, msg, __FILE__, __LINE__))
