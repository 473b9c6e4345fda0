#pragma once
// Stateless helpers of the framework:
//   formatting  ColorToHex, HexToColor, TimeToString, GetTimeStamp, EqualColor32, Abs, IsOdd
//   random      GetRandomItemFromList(Delete), GetRandomSeed (cryptographic source)
//   geometry    RotateSelf, RotatePos, Angle, GetProjectivePoint, GetTargetAngle, RenederSorting
//   platform    IsChinese, IsWifi, InputDown, IsPointerOverUI, GetTopObject,
//               DestroyChildren, ResetLocalTransform, isFileExists, SaveJPG

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Status.h"
#include "engine/math/Vec.h"

namespace engine {
class GameObject;
class Renderer;
class Texture;
class Transform;
}  // namespace engine

namespace Tamber {

class TBUtility {
 public:
  // Origin of GetTimeStamp: 1970-01-01 00:00:00.
  static constexpr std::time_t m_datatime = 0;

  // Eight upper-case hex digits RRGGBBAA; channels are clamped to 0..1 and
  // scaled by 255, halves rounded to even.
  static std::string ColorToHex(engine::Color color);
  // The digit pairs at 0, 2, 4 and 6 as r, g, b, a over 255. Fewer than eight
  // digits, or a pair that is not hex, is an error.
  static engine::Result<engine::Color> HexToColor(std::string_view hex);
  // "hh:mm:ss" (hours within the day) or "mm:ss" (minutes within the hour);
  // negative times show as 0.
  static std::string TimeToString(int64_t time, bool isHour);
  // Whole seconds from 1970-01-01 00:00 to now on the local clock (local
  // time, not UTC), rounded.
  static int64_t GetTimeStamp();
  // The channels as 8-bit values, by the rule of ColorToHex.
  static bool EqualColor32(engine::Color a, engine::Color b);
  // std::overflow_error for the most negative int, which has no absolute value.
  static int Abs(int num);
  static bool IsOdd(int num) { return (num & 1) != 0; }

  // Uniform index in 0 .. count-1 from a generator seeded by GetRandomSeed.
  static size_t RandomIndex(size_t count);
  template <class T>
  static std::optional<T> GetRandomItemFromList(const std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    return list[RandomIndex(list.size())];
  }
  template <class T>
  static std::optional<T> GetRandomItemFromListDelete(std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    const size_t i = RandomIndex(list.size());
    T item = std::move(list[i]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    return item;
  }
  // Four bytes of the platform's cryptographic source as a little-endian int32.
  static int32_t GetRandomSeed();

  // Counter-clockwise rotations by radians.
  static void RotateSelf(float radians, engine::Vec2& v);
  static engine::Vec2 RotatePos(float radians, engine::Vec2 org, engine::Vec2 rotate);
  // Unsigned angle in degrees (0..180) between first - cen and second - cen;
  // 0 when either is a zero vector.
  static float Angle(engine::Vec2 cen, engine::Vec2 first, engine::Vec2 second);
  // Foot of the perpendicular from pOut to the line through pLine of slope k.
  static void GetProjectivePoint(engine::Vec2 pLine, float k, engine::Vec2 pOut, engine::Vec2& pProject);
  // Rotation about z in degrees that turns up (0, 1) towards targetPos - curPos.
  static float GetTargetAngle(engine::Vec3 curPos, engine::Vec3 targetPos);
  // Drawing order of two renderers: sorting layer, then order, then world z.
  static int RenederSorting(const engine::Renderer& a, const engine::Renderer& b);

  // The system language is (simplified) Chinese.
  static bool IsChinese();
  static bool IsWifi();
  // Finger id of the first touch when it began this frame, else -1.
  static int InputDown();
  // Whether the pointer is over a UI element; false until the director's
  // input module installs its query at start-up.
  static bool IsPointerOverUI(int fingerId);
  static void SetPointerOverUIQuery(std::function<bool(int fingerId)> query);
  // First root object of the active scene with the name, or null.
  static engine::GameObject* GetTopObject(std::string_view name);
  // Destroys (at the end of the frame) every child, last child first.
  static void DestroyChildren(engine::Transform& node);
  static void ResetLocalTransform(engine::Transform& node);
  // True for an existing regular file.
  static bool isFileExists(const std::string& path);
  // Writes the texture as a JPEG of quality 100, replacing any file there.
  static engine::Status SaveJPG(const std::string& path, const engine::Texture& texture);
};

}  // namespace Tamber
