/*
 * Turns each message into one line and hands it to the live captures, the console and the optional
 * file. Write asks the captures first and uses the console only when none took the line; the file
 * gets it either way. Both loggers stop at info, so debug messages reach captures alone.
 */
#include "engine/log/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/log/LogCapture.h"

namespace engine::log {
namespace {

constexpr const char* kFileName = "lockwise.log";
constexpr std::size_t kFileCap = 1024 * 1024;
// With the live file this keeps at most three files, about 3 MiB in all.
constexpr std::size_t kOldFiles = 2;

struct LogState {
  std::shared_ptr<spdlog::logger> console;
  std::mutex mutex;
  std::shared_ptr<spdlog::logger> file;  // guarded by mutex
};

LogState& State() {
  // Never destroyed: threads may still log while statics are torn down.
  static LogState* state = [] {
    auto* s = new LogState;
    auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    sink->set_pattern("%^[%l]%$ %v");
    s->console = std::make_shared<spdlog::logger>("console", std::move(sink));
    s->console->set_level(spdlog::level::info);
    return s;
  }();
  return *state;
}

spdlog::level::level_enum ToSpdlog(Level level) {
  switch (level) {
    case Level::Debug:
      return spdlog::level::debug;
    case Level::Info:
      return spdlog::level::info;
    case Level::Warn:
      return spdlog::level::warn;
    case Level::Error:
      return spdlog::level::err;
  }
  return spdlog::level::err;
}

std::string OneLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Unsigned, because a signed char would make UTF-8 bytes from 0x80 up negative and escape them
  // as control characters.
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) {
      // Room for four characters and the terminator: a newline, 0x0A, becomes \x0A.
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

void SetFile(std::shared_ptr<spdlog::logger> file) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.file = std::move(file);
}

}  // namespace

void Write(Level level, std::string_view message) {
  const std::string line = OneLine(message);
  LogState& s = State();
  if (!Capture::RecordInAll(level, line)) s.console->log(ToSpdlog(level), line);
  std::shared_ptr<spdlog::logger> file;
  {
    // Only the pointer is copied under the lock. The copy keeps the logger alive through the write
    // below even if another thread closes or replaces the file meanwhile.
    std::lock_guard lock(s.mutex);
    file = s.file;
  }
  if (file) file->log(ToSpdlog(level), line);
}

bool OpenFileSink(const std::string& dataDir) {
  namespace fs = std::filesystem;
  const fs::path path = fs::path(dataDir) / kFileName;
  // The error_code overloads report trouble without throwing. A path that does not exist yet
  // passes, and the sink creates the file.
  std::error_code ec;
  // Opening a FIFO or a device would block or write where no log belongs.
  if (fs::exists(path, ec) && !fs::is_regular_file(path, ec)) {
    Warn("log: " + path.string() + " is not a regular file; logging without a file");
    return false;
  }
  // The sink opens the file in its constructor and throws on failure.
  try {
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path.string(), kFileCap, kOldFiles);
    sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    auto file = std::make_shared<spdlog::logger>("file", std::move(sink));
    file->set_level(spdlog::level::info);
    // Flushes after each line it accepts, so a crash loses little of the log.
    file->flush_on(spdlog::level::info);
    SetFile(std::move(file));
    return true;
  } catch (const std::exception& e) {
    Warn("log: cannot open " + path.string() + ": " + e.what() + "; logging without a file");
    return false;
  }
}

void CloseFileSink() { SetFile(nullptr); }

}  // namespace engine::log
