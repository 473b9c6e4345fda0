#pragma once
// The one log. Every message goes to the console (stderr), to the file in the
// data folder once OpenFileSink has opened it, and to every live log::Capture
// (tests). While a capture is alive the console stays quiet.
//
// A message is one line: control characters are written as \xNN, so content
// cannot break or forge a line. Designers' messages read
// "file: object: field: message". Keys and decrypted configurations are never
// logged.

#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Debug, Info, Warn, Error };

void Write(Level level, std::string_view message);

inline void Debug(std::string_view message) { Write(Level::Debug, message); }
inline void Info(std::string_view message) { Write(Level::Info, message); }
inline void Warn(std::string_view message) { Write(Level::Warn, message); }
inline void Error(std::string_view message) { Write(Level::Error, message); }

// Appends to "lockwise.log" in the folder from now on, replacing any file sink
// opened before. The file is capped: past 1 MiB it moves to "lockwise.1.log"
// (and that to "lockwise.2.log") and a new one starts. Logs a warning and
// returns false when the file cannot be opened (or is not a regular file).
bool OpenFileSink(const std::string& dataDir);
void CloseFileSink();

}  // namespace engine::log
