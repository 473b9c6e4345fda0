#pragma once
// What the game's ads facade forwards to. Show results are TBAdsCode values.

#include <string>

#include "engine/math/Vec.h"

namespace engine {
class Camera;
}

namespace lockwise {

class IADSAdapter {
 public:
  virtual ~IADSAdapter() = default;

  virtual void ShowBanner(const std::string& adsID) = 0;
  // `pos` is a world point seen by `camera`, or a screen point without one.
  virtual void ShowBanner(const std::string& adsID, engine::Vec2 pos, const engine::Camera* camera) = 0;
  virtual void HideBanner(const std::string& adsID) = 0;
  virtual void ForceUpdatePosition(const std::string& adsID, int x, int y) = 0;
  virtual void PreLoadInterstitial() = 0;
  virtual void PreLoadRewardedVideo() = 0;
  virtual int ShowInterstitial() = 0;
  virtual int ShowRewardedVideo() = 0;
  virtual bool AdsIsPermission(const std::string& adsID) = 0;
  virtual bool AdsIsReady(const std::string& adsID) = 0;
};

}  // namespace lockwise
