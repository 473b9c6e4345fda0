// Sprite settings: the input is read as settings text, and as the
// ".sprite.json" beside a shipped image loaded as a sprite (its "scale"
// decides the raster size). What loads is in range and inside the image.

#include "engine/render/Sprite.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/SpriteSettings.h"
#include "engine/render/backend/Texture.h"
#include "fuzz/FuzzSupport.h"

namespace {

bool Finite(engine::Rect r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

// Checks the ranges that parsed settings must keep. Comparisons with NaN are false, so the bounds
// on scale reject NaN and infinity without a separate isfinite test.
void CheckSettings(const engine::SpriteSettings& s) {
  FUZZ_CHECK(std::isfinite(s.pivot.x) && std::isfinite(s.pivot.y));
  FUZZ_CHECK(std::isfinite(s.pixelsPerUnit) && s.pixelsPerUnit > 0);
  FUZZ_CHECK(s.scale > 0 && s.scale <= 16);
  if (s.rect)
    FUZZ_CHECK(Finite(*s.rect) && s.rect->x >= 0 && s.rect->y >= 0 && s.rect->width > 0 &&
               s.rect->height > 0);
  const engine::SpriteBorder& b = s.border;
  FUZZ_CHECK(b.left >= 0 && b.bottom >= 0 && b.right >= 0 && b.top >= 0);
  // No edge is negative here, so one infinite edge makes the sum infinite and a single test covers
  // all four. Finite edges whose sum overflows a float, such as two of 3e38, fail as well.
  FUZZ_CHECK(std::isfinite(b.left + b.bottom + b.right + b.top));
}

std::string ShippedImage() {
  std::ifstream in(std::string(LOCKWISE_RESOURCE_DIR) + "/Sprites/Demo/key.svg", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::Prepare();
  // The static initializer writes the image once, on the first input, and needs the root that
  // Prepare sets up. Later inputs replace only the settings file beside it.
  static const bool imagePut = (fuzzsupport::PutFile("Fuzz/key.svg", ShippedImage()), true);
  (void)imagePut;
  const std::string_view text = fuzzsupport::AsText(data, size);
  engine::Result<engine::SpriteSettings> settings = engine::ParseSpriteSettings(text, "Fuzz/key.sprite.json");
  if (settings.ok()) CheckSettings(*settings);

  fuzzsupport::PutFile("Fuzz/key.sprite.json", text);
  engine::Result<std::shared_ptr<engine::Sprite>> sprite = engine::Sprite::ReadResource("Fuzz/key");
  if (sprite.ok()) {
    // The loader was given the same text that was parsed above, so a sprite may load only if that
    // parse succeeded.
    FUZZ_CHECK(settings.ok());
    const engine::Sprite& s = **sprite;
    const engine::Rect r = s.rect();
    FUZZ_CHECK(Finite(r) && r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0);
    // Allows half a pixel for rounding: with a texture 64 wide, a right edge at 64.5 passes and
    // one at 65 fails.
    FUZZ_CHECK(r.x + r.width <= float(s.texture()->width()) + 0.5f);
    FUZZ_CHECK(r.y + r.height <= float(s.texture()->height()) + 0.5f);
    FUZZ_CHECK(s.pixelsPerUnit() > 0);
  }
  return 0;
}
