#include "engine/render/backend/DeclaredImageSize.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace engine {
namespace {

// The rasteriser's XML reading, mirrored so that both see the same numbers.
constexpr double kDpi = 96;
constexpr int kMaxAttributes = 127;

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char At(std::string_view s, size_t i) { return i < s.size() ? s[i] : '\0'; }

// Sign, digits, fraction, exponent (an "e" before "m" or "x" is a unit); no
// leading space. `s` moves past the number.
std::string_view ScanNumber(std::string_view& s) {
  size_t i = 0;
  if (At(s, i) == '-' || At(s, i) == '+') ++i;
  while (IsDigit(At(s, i))) ++i;
  if (At(s, i) == '.') {
    ++i;
    while (IsDigit(At(s, i))) ++i;
  }
  if ((At(s, i) == 'e' || At(s, i) == 'E') && At(s, i + 1) != 'm' && At(s, i + 1) != 'x') {
    ++i;
    if (At(s, i) == '-' || At(s, i) == '+') ++i;
    while (IsDigit(At(s, i))) ++i;
  }
  const std::string_view number = s.substr(0, i);
  s.remove_prefix(i);
  return number;
}

// What the rasteriser reads from a number's characters: 0 when there are none.
Result<double> NumberValue(std::string_view number, std::string_view attribute) {
  std::string_view digits = number;
  if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
  double value = 0;
  const std::errc ec = std::from_chars(digits.data(), digits.data() + digits.size(), value).ec;
  if (ec == std::errc::result_out_of_range)
    return Status::Error("SVG " + std::string(attribute) + " \"" + std::string(number) +
                         "\" is out of range");
  if (ec != std::errc()) return 0.0;
  return value;
}

// A width or height in pixels; 0 for a percentage (the viewBox decides).
Result<double> LengthInPixels(std::string_view text, std::string_view attribute) {
  std::string_view rest = text;
  Result<double> value = NumberValue(ScanNumber(rest), attribute);
  if (!value) return value.status();
  const double v = *value;
  const char u0 = At(rest, 0), u1 = At(rest, 1);
  if (u0 == '%') return 0.0;
  if (u0 == 'p' && u1 == 'x') return v;
  if (u0 == 'p' && u1 == 't') return v / 72 * kDpi;
  if (u0 == 'p' && u1 == 'c') return v / 6 * kDpi;
  if (u0 == 'm' && u1 == 'm') return v / 25.4 * kDpi;
  if (u0 == 'c' && u1 == 'm') return v / 2.54 * kDpi;
  if (u0 == 'i' && u1 == 'n') return v * kDpi;
  if (u0 == 'e' && (u1 == 'm' || u1 == 'x'))
    return Status::Error("SVG " + std::string(attribute) + " \"" + std::string(text) +
                         "\": em and ex are not accepted for the image size");
  return v;  // user units, whatever follows
}

struct SvgSize {
  double width = 0, height = 0;                        // from width/height
  double viewWidth = 0, viewHeight = 0;                // from viewBox
  bool widthInPixels = false, heightInPixels = false;  // a plain number or px
};

// "64" or "64px": a length the rasteriser takes as it stands.
bool IsPlainPixels(std::string_view text) {
  std::string_view rest = text;
  if (!NumberValue(ScanNumber(rest), "")) return false;
  return rest.empty() || rest == "px";
}

// "minx miny width height"; a value missing ends the element's attributes.
Result<bool> ReadViewBox(std::string_view s, SvgSize& size) {
  double* targets[] = {nullptr, nullptr, &size.viewWidth, &size.viewHeight};
  for (size_t i = 0; i < 4; ++i) {
    Result<double> v = NumberValue(ScanNumber(s), "viewBox");
    if (!v) return v.status();
    if (targets[i]) *targets[i] = *v;
    if (i == 3) break;
    while (!s.empty() && (IsSpace(s[0]) || s[0] == '%' || s[0] == ',')) s.remove_prefix(1);
    if (s.empty()) return false;
  }
  return true;
}

// Calls visit(name, value) for each attribute of a start tag (the text after
// its name) until it returns false; true when the tag closes itself.
template <class Visit>
Result<bool> ReadAttributes(std::string_view s, Visit visit) {
  for (int n = 0; n < kMaxAttributes; ++n) {
    while (!s.empty() && IsSpace(s[0])) s.remove_prefix(1);
    if (s.empty()) break;
    if (s[0] == '/') return true;
    size_t i = 0;
    while (i < s.size() && !IsSpace(s[i]) && s[i] != '=') ++i;
    const std::string_view name = s.substr(0, i);
    s.remove_prefix(i < s.size() ? i + 1 : i);
    const size_t open = s.find_first_of("\"'");
    if (open == std::string_view::npos) break;
    const size_t close = s.find(s[open], open + 1);
    const std::string_view value =
        s.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
    s.remove_prefix(close == std::string_view::npos ? s.size() : close + 1);
    Result<bool> more = visit(name, value);
    if (!more) return more.status();
    if (!*more) break;
  }
  return false;
}

// Applies one `svg` start tag; returns whether the tag closes itself.
Result<bool> ReadSvgElement(std::string_view attributes, SvgSize& size) {
  return ReadAttributes(attributes, [&](std::string_view name, std::string_view value) -> Result<bool> {
    if (name == "width" || name == "height") {
      Result<double> px = LengthInPixels(value, name);
      if (!px) return px.status();
      (name == "width" ? size.width : size.height) = *px;
      (name == "width" ? size.widthInPixels : size.heightInPixels) = IsPlainPixels(value);
    } else if (name == "viewBox") {
      return ReadViewBox(value, size);
    }
    return true;
  });
}

// The element's name and what follows it, for a start or end tag; false for
// comments, declarations and processing instructions.
bool SplitTag(std::string_view tag, bool& end, std::string_view& name, std::string_view& rest) {
  while (!tag.empty() && IsSpace(tag[0])) tag.remove_prefix(1);
  end = !tag.empty() && tag[0] == '/';
  if (end) tag.remove_prefix(1);
  if (tag.empty() || tag[0] == '?' || tag[0] == '!') return false;
  size_t i = 0;
  while (i < tag.size() && !IsSpace(tag[i])) ++i;
  name = tag.substr(0, i);
  rest = tag.substr(i);
  return true;
}

Result<double> Dimension(double declared, double view, const char* what) {
  const double d = declared != 0 ? declared : view;
  if (d == 0)
    return Status::Error(std::string("SVG declares no ") + what + " (give width and height, or a viewBox)");
  if (!(d > 0)) return Status::Error(std::string("SVG declares a negative ") + what);
  return d;
}

uint32_t BigEndian32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

}  // namespace

Result<DeclaredImageSize> DeclaredSvgSize(std::span<const uint8_t> bytes) {
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);

  SvgSize size;
  bool inDefs = false;
  size_t pos = 0;
  while ((pos = text.find('<', pos)) != std::string_view::npos) {
    const size_t close = text.find('>', pos + 1);
    if (close == std::string_view::npos) break;
    bool end = false;
    std::string_view name, rest;
    if (SplitTag(text.substr(pos + 1, close - pos - 1), end, name, rest)) {
      if (end) {
        if (name == "defs") inDefs = false;
      } else if (!inDefs && name == "defs") {
        // A self-closing <defs /> opens and closes at once.
        Result<bool> selfClosing =
            ReadAttributes(rest, [](std::string_view, std::string_view) -> Result<bool> { return true; });
        inDefs = !*selfClosing;
      } else if (!inDefs && name == "svg") {
        Result<bool> read = ReadSvgElement(rest, size);
        if (!read) return read.status();
      }
    }
    pos = close + 1;
  }
  Result<double> w = Dimension(size.width, size.viewWidth, "width");
  if (!w) return w.status();
  Result<double> h = Dimension(size.height, size.viewHeight, "height");
  if (!h) return h.status();
  const bool whole =
      size.widthInPixels && size.heightInPixels && *w == std::floor(*w) && *h == std::floor(*h);
  return DeclaredImageSize{*w, *h, whole};
}

Result<DeclaredImageSize> DeclaredPngSize(std::span<const uint8_t> bytes) {
  static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // Signature, then the IHDR chunk: length, type, width, height.
  if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0 ||
      std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
    return Status::Error("not a PNG file (no PNG header)");
  const uint32_t w = BigEndian32(bytes.data() + 16), h = BigEndian32(bytes.data() + 20);
  if (w == 0 || h == 0) return Status::Error("PNG declares an empty image");
  return DeclaredImageSize{double(w), double(h), true};
}

}  // namespace engine
