/*
 * Implements independent static helpers for formatting, random numbers, plane geometry and engine
 * queries. The only state kept between calls is a random generator per thread and the installed
 * pointer-over-UI query. Colour formatting and comparison share one rounding step, so two colours
 * compare equal exactly when their hex strings match.
 */
#include "framework/utils/TBUtility.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#if defined(__linux__) || defined(__ANDROID__)
#include <sys/random.h>
#endif

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace Tamber {
namespace {

constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

// Clamping comes first, so 1.7 gives 255 and -0.2 gives 0. A channel of 0.5 scales to 127.5 and
// rounds to the even 128, which prints as 80.
int ToByte(float channel) {
  // nearbyint rounds halves to even in the default rounding mode.
  const double scaled = std::nearbyint(static_cast<double>(std::clamp(channel, 0.0f, 1.0f)) * 255.0);
  return static_cast<int>(scaled);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void TwoDigits(std::string& out, int64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
  out += buf;
}

// A function-local static is built on first use, so it is ready whatever the order in which other
// statics are initialised.
std::function<bool(int)>& PointerOverUIQuery() {
  static std::function<bool(int)> query;
  return query;
}

// getrandom may deliver fewer bytes than asked, so the loop continues after those received. If it
// fails, or the platform lacks it, the whole buffer is read from /dev/urandom; false means that
// failed too.
bool ReadCryptoBytes(uint8_t* out, size_t n) {
#if defined(__linux__) || defined(__ANDROID__)
  size_t got = 0;
  while (got < n) {
    const ssize_t r = getrandom(out + got, n - got, 0);
    if (r < 0) break;
    got += static_cast<size_t>(r);
  }
  if (got == n) return true;
#endif
  std::ifstream urandom("/dev/urandom", std::ios::binary);
  return static_cast<bool>(urandom.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n)));
}

}  // namespace

std::string TBUtility::ColorToHex(engine::Color color) {
  char buf[9];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                ToByte(color.a));
  return buf;
}

// Characters after the eighth are ignored, but a leading '#' is not skipped and fails as non-hex
// at 0. The pair "80" gives 8 * 16 + 0 = 128, so the channel is 128 / 255, about 0.502.
engine::Result<engine::Color> TBUtility::HexToColor(std::string_view hex) {
  if (hex.size() < 8)
    return engine::Status::Error("HexToColor: \"" + std::string(hex) + "\" has fewer than eight hex digits");
  float ch[4];
  for (int i = 0; i < 4; ++i) {
    const int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
    if (hi < 0 || lo < 0)
      return engine::Status::Error("HexToColor: \"" + std::string(hex) + "\" is not hex at " +
                                   std::to_string(2 * i));
    ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return engine::Color{ch[0], ch[1], ch[2], ch[3]};
}

std::string TBUtility::TimeToString(int64_t time, bool isHour) {
  if (time < 0) time = 0;
  std::string out;
  if (isHour) {
    // Whole days are taken out of the hours: 90061 seconds is 25 hours, less 24 for one day, and
    // shows as 01:01:01.
    TwoDigits(out, time / 3600 - 24 * (time / 86400));
    out += ':';
  }
  TwoDigits(out, (time % 3600) / 60);
  out += ':';
  TwoDigits(out, time % 60);
  return out;
}

int64_t TBUtility::GetTimeStamp() {
  using namespace std::chrono;
  const double now = duration<double>(system_clock::now().time_since_epoch()).count();
  const std::time_t whole = static_cast<std::time_t>(std::floor(now));
  // The local clock's offset from UTC at this moment (daylight saving included).
  std::tm local{};
  localtime_r(&whole, &local);
  // timegm reads the local calendar fields as if they were UTC, so the difference from the true
  // time is the zone offset. Two hours ahead of UTC, 12:00 UTC reads as 14:00 and the offset is
  // 7200.
  const std::time_t asUtc = timegm(&local);
  const int64_t offset = static_cast<int64_t>(asUtc) - static_cast<int64_t>(whole);
  return static_cast<int64_t>(std::llround(now - static_cast<double>(m_datatime))) + offset;
}

bool TBUtility::EqualColor32(engine::Color a, engine::Color b) {
  return ToByte(a.r) == ToByte(b.r) && ToByte(a.g) == ToByte(b.g) && ToByte(a.b) == ToByte(b.b) &&
         ToByte(a.a) == ToByte(b.a);
}

int TBUtility::Abs(int num) {
  if (num == INT_MIN) throw std::overflow_error("Abs: the most negative int has no absolute value");
  return num < 0 ? -num : num;
}

size_t TBUtility::RandomIndex(size_t count) {
  // Without this check count - 1 would wrap to the largest size_t. The 0 returned is not a valid
  // index into an empty list, so callers test for emptiness first.
  if (count == 0) return 0;
  // Seeded once per thread on its first call; threads share no generator state, so no lock is
  // needed.
  thread_local std::mt19937_64 generator = [] {
    std::seed_seq seq{GetRandomSeed(), GetRandomSeed(), GetRandomSeed(), GetRandomSeed()};
    return std::mt19937_64(seq);
  }();
  return std::uniform_int_distribution<size_t>(0, count - 1)(generator);
}

int32_t TBUtility::GetRandomSeed() {
  uint8_t b[4] = {};
  if (!ReadCryptoBytes(b, sizeof b)) {
    // No cryptographic source at all: fall back to the library's device.
    std::random_device device;
    const uint32_t v = device();
    std::memcpy(b, &v, sizeof b);
  }
  // Shifting the bytes together gives the same value on any byte order. Bytes 01 00 00 80 make
  // 0x80000001, which is -2147483647 as an int32, so seeds can be negative.
  const uint32_t v = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                     (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
  return static_cast<int32_t>(v);
}

void TBUtility::RotateSelf(float radians, engine::Vec2& v) {
  const float c = std::cos(radians), s = std::sin(radians);
  // Both components are computed from the old v before the assignment; a quarter turn takes (1, 0)
  // to (0, 1).
  v = {v.x * c - v.y * s, v.x * s + v.y * c};
}

engine::Vec2 TBUtility::RotatePos(float radians, engine::Vec2 org, engine::Vec2 rotate) {
  engine::Vec2 d = org - rotate;
  RotateSelf(radians, d);
  return rotate + d;
}

float TBUtility::Angle(engine::Vec2 cen, engine::Vec2 first, engine::Vec2 second) {
  const engine::Vec2 a = first - cen, b = second - cen;
  const float len = a.Length() * b.Length();
  if (len <= 1e-15f) return 0;
  // Rounding can push the ratio for parallel vectors just past 1, where acos would return NaN.
  const float cosine = std::clamp(engine::Vec2::Dot(a, b) / len, -1.0f, 1.0f);
  return std::acos(cosine) * kRadToDeg;
}

// Writes the line as y = k * x + b. With pLine (0, 0), k = 1 and pOut (2, 0), b is 0 and the foot
// is (1, 1). The divisor is at least 1, but a vertical line has no finite slope and cannot be
// passed.
void TBUtility::GetProjectivePoint(engine::Vec2 pLine, float k, engine::Vec2 pOut, engine::Vec2& pProject) {
  const float b = pLine.y - k * pLine.x;
  pProject.x = (pOut.x + k * (pOut.y - b)) / (k * k + 1);
  pProject.y = k * pProject.x + b;
}

// Angle is unsigned, so the side of the target supplies the sign: from the origin, (1, 0, 0) gives
// -90 and (-1, 0, 0) gives 90. A target straight below has equal x and gives +180. The z
// coordinates play no part.
float TBUtility::GetTargetAngle(engine::Vec3 curPos, engine::Vec3 targetPos) {
  const engine::Vec2 dir = (targetPos - curPos).xy();
  const float angle = Angle({0, 0}, {0, 1}, dir);
  return curPos.x < targetPos.x ? -angle : angle;
}

// The first differing key decides. The result is three-way (-1, 0 or 1), so a std::sort predicate
// has to test it for being below 0.
int TBUtility::RenederSorting(const engine::Renderer& a, const engine::Renderer& b) {
  const int la = engine::SortingLayers::IndexOf(a.sortingLayerName());
  const int lb = engine::SortingLayers::IndexOf(b.sortingLayerName());
  if (la != lb) return la < lb ? -1 : 1;
  if (a.sortingOrder() != b.sortingOrder()) return a.sortingOrder() < b.sortingOrder() ? -1 : 1;
  const float za = a.transform()->position().z, zb = b.transform()->position().z;
  if (za != zb) return za < zb ? -1 : 1;
  return 0;
}

bool TBUtility::IsChinese() { return engine::Application::SystemLanguage() == "zh-cn"; }

bool TBUtility::IsWifi() {
  return engine::Application::InternetReachability() == engine::NetworkReachability::ReachableViaLocalArea;
}

int TBUtility::InputDown() {
  if (engine::Input::touchCount() < 1) return -1;
  const engine::Touch& t = engine::Input::GetTouch(0);
  return t.phase == engine::TouchPhase::Began ? t.fingerId : -1;
}

// The query is tested first because calling an empty std::function throws.
bool TBUtility::IsPointerOverUI(int fingerId) {
  const auto& query = PointerOverUIQuery();
  return query && query(fingerId);
}

void TBUtility::SetPointerOverUIQuery(std::function<bool(int fingerId)> query) {
  PointerOverUIQuery() = std::move(query);
}

engine::GameObject* TBUtility::GetTopObject(std::string_view name) {
  engine::Scene* scene = engine::World::Get().activeScene();
  if (!scene) return nullptr;
  for (engine::GameObject* go : scene->GetRootGameObjects())
    if (go->name() == name) return go;
  return nullptr;
}

void TBUtility::DestroyChildren(engine::Transform& node) {
  // The test happens before the decrement, so the body sees 2, 1, 0 for three children and is
  // skipped for none, although the index is unsigned.
  for (size_t i = node.childCount(); i-- > 0;) engine::World::Get().Destroy(node.GetChild(i)->gameObject());
}

void TBUtility::ResetLocalTransform(engine::Transform& node) {
  node.SetLocalPosition({0, 0, 0});
  node.SetLocalEulerAngles({0, 0, 0});
  node.SetLocalScale({1, 1, 1});
}

// The error_code overload turns a failed lookup, such as a missing path, into false instead of an
// exception. Directories also give false.
bool TBUtility::isFileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace Tamber
