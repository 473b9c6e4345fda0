/*
 * Turns a message into one printable line first and then picks the sink or stderr, so both receive
 * the same form.
 */
#include "framework/tables/DiagnosticLog.h"

#include <cstdio>

namespace Tamber {
namespace {

DiagnosticSink& Sink() {
  static DiagnosticSink sink;
  return sink;
}

std::string OneLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Read as unsigned so that bytes from 0x80 up, as in UTF-8 text, are not taken for negative
  // values and escaped.
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) {
      // Room for four characters and the terminator: a newline becomes \x0A.
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

void LogDiagnostic(std::string_view line) {
  const std::string clean = OneLine(line);
  if (Sink()) {
    Sink()(clean);
    return;
  }
  std::fprintf(stderr, "%s\n", clean.c_str());
}

DiagnosticSink SetDiagnosticSink(DiagnosticSink sink) {
  DiagnosticSink previous = std::move(Sink());
  Sink() = std::move(sink);
  return previous;
}

}  // namespace Tamber
