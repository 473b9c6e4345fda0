// TBUtility::SaveJPG; the engine's render backend does the encoding.

#include "engine/render/backend/JpegFile.h"
#include "engine/render/backend/Texture.h"
#include "framework/utils/TBUtility.h"

namespace Tamber {

engine::Status TBUtility::SaveJPG(const std::string& path, const engine::Texture& texture) {
  return engine::WriteJpeg(path, texture.pixels(), texture.width(), texture.height(), 100).Within("SaveJPG");
}

}  // namespace Tamber
