/*
 * Splits JNI method signatures into descriptors, returned as views into the caller's text, which
 * must outlive them, and matches kinds against a descriptor.
 */
#include "engine/java/JavaSignature.h"

namespace engine::java {
namespace {

// Length of the field descriptor starting at `s`, 0 when malformed.
std::size_t DescriptorLength(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == '[') ++i;
  if (i >= s.size()) return 0;
  switch (s[i]) {
    case 'Z':
    case 'B':
    case 'C':
    case 'S':
    case 'I':
    case 'J':
    case 'F':
    case 'D':
      return i + 1;
    case 'L': {
      const std::size_t end = s.find(';', i);
      // A class name needs its semicolon and at least one character, so "L;" is malformed.
      return end == std::string_view::npos || end == i + 1 ? 0 : end + 1;
    }
    default:
      return 0;
  }
}

}  // namespace

std::optional<ParsedSignature> ParseSignature(std::string_view signature) {
  if (signature.empty() || signature.front() != '(') return std::nullopt;
  ParsedSignature out;
  std::size_t at = 1;
  while (at < signature.size() && signature[at] != ')') {
    // In "(I[J)V" the lengths are 1 and 2, which moves at from 1 to 2 to 4, the closing
    // parenthesis.
    const std::size_t n = DescriptorLength(signature.substr(at));
    if (n == 0) return std::nullopt;
    out.parameters.push_back(signature.substr(at, n));
    at += n;
  }
  if (at >= signature.size()) return std::nullopt;
  const std::string_view result = signature.substr(at + 1);
  // V is accepted only here; DescriptorLength rejects it, so "(V)V" is malformed.
  if (result == "V") {
    out.result = result;
    return out;
  }
  // The length must cover the whole rest: "II" measures 1 of 2 characters and fails.
  if (result.empty() || DescriptorLength(result) != result.size()) return std::nullopt;
  out.result = result;
  return out;
}

bool KindFitsDescriptor(JavaKind kind, std::string_view descriptor) {
  if (descriptor.empty()) return false;
  switch (kind) {
    case JavaKind::String:
    case JavaKind::StringArray:
    case JavaKind::Object:
      // Any class or array passes; the class name is not compared.
      return descriptor.front() == 'L' || descriptor.front() == '[';
    default:
      // Primitive kinds have their descriptor letter as value; the size check keeps out arrays
      // such as "[I".
      return descriptor.size() == 1 && descriptor.front() == static_cast<char>(kind);
  }
}

}  // namespace engine::java
