#pragma once
// The framework's diagnostic log: one line per message, to stderr unless a
// sink is installed (tests capture lines through it). Control characters are
// shown as \xNN so content cannot break or forge a line.

#include <functional>
#include <string>
#include <string_view>

namespace Tamber {

using DiagnosticSink = std::function<void(const std::string& line)>;

void LogDiagnostic(std::string_view line);
// Null restores stderr. Returns the sink that was installed before.
DiagnosticSink SetDiagnosticSink(DiagnosticSink sink);

}  // namespace Tamber
