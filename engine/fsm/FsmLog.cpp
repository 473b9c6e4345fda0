/*
 * Sends each message either to the installed sink, as bare text with its level, or to stderr with
 * a prefix for the level.
 */
#include "engine/fsm/FsmLog.h"

#include <cstdio>

namespace engine {
namespace {

FsmLog::Sink& CurrentSink() {
  static FsmLog::Sink sink;
  return sink;
}

const char* Prefix(FsmLogLevel level) {
  switch (level) {
    case FsmLogLevel::Info: return "[Fsm] ";
    case FsmLogLevel::Warning: return "[Fsm warning] ";
    case FsmLogLevel::Error: return "[Fsm error] ";
  }
  return "";
}

}  // namespace

void FsmLog::Write(FsmLogLevel level, std::string_view message) {
  if (const Sink& sink = CurrentSink()) {
    sink(level, std::string(message));
    return;
  }
  // The precision bounds the read, because a string_view need not end in a null character.
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

void FsmLog::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

}  // namespace engine
