/*
 * Builds clips from encoded sound bytes, either handed in directly or found through Resources.
 * ReadResource picks the encoding from the extension that was found and passes the bytes on to
 * FromBytes, which reads the headers first, so bytes whose headers cannot be read never become a
 * clip.
 */
#include "engine/audio/AudioClip.h"

#include "engine/resources/Resources.h"

namespace engine {

Result<std::shared_ptr<AudioClip>> AudioClip::FromBytes(std::vector<uint8_t> bytes, AudioEncoding encoding,
                                                        std::string name, const std::string& file) {
  Result<AudioInfo> info = ReadAudioInfo(bytes, encoding, file);
  if (!info) return info.status();
  auto clip = std::make_shared<AudioClip>();
  clip->m_bytes = std::move(bytes);
  clip->m_encoding = encoding;
  clip->m_info = *info;
  clip->SetName(std::move(name));
  return clip;
}

Result<std::shared_ptr<AudioClip>> AudioClip::ReadResource(std::string_view path) {
  std::string ext;
  Result<std::vector<uint8_t>> bytes = Resources::ReadBytes(path, kExtensions, &ext);
  if (!bytes) return bytes.status();
  const size_t slash = path.rfind('/');
  // "sfx/ui/click" gives "click"; a path with no slash is used whole.
  std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  auto clip = FromBytes(std::move(*bytes), ext == ".wav" ? AudioEncoding::Wav : AudioEncoding::Ogg,
                        std::move(name), std::string(path) + ext);
  if (clip) (*clip)->SetPath(std::string(path));
  return clip;
}

}  // namespace engine
