#pragma once

#include <optional>
#include <vector>

#include "app/battle/Audio/AudioTypes.h"
#include "app/framework/ResourceManagement/AssetAddress.h"

struct UISoundConfig {
  AssetAddress Audio;
  UIAudioType AudioType = UIAudioType::None;
};

struct MusicBGConfig {
  AssetAddress Audio;
  MusicBGType AudioType = MusicBGType::None;
};

struct WorldAnnouceSoundConfig {
  AssetAddress Audio;
  WorldAnnouceAudioType AudioType = WorldAnnouceAudioType::None;
};

struct Ingame3DGeneralAudioConfig {
  Ingame3DGeneralSoundType Type = Ingame3DGeneralSoundType::None;
  AssetAddress Audio;
  bool IsLoop = false;
};

// Which clip each sound kind plays (the generated clips of content/README.md).
struct SoundConfig {
  std::vector<UISoundConfig> arrayAudioUI;
  std::vector<MusicBGConfig> arrayMusicBG;
  std::vector<Ingame3DGeneralAudioConfig> arrayGeneral3DAudioIngame;
  std::vector<WorldAnnouceSoundConfig> arrayWorldAnnou;

  static const SoundConfig& Game();
};

// The first row of a kind that names a clip; none when no row does.
template <class Row, class Kind>
std::optional<AssetAddress> ClipOfKind(const std::vector<Row>& rows, Kind kind) {
  for (const Row& row : rows)
    if (row.AudioType == kind && !row.Audio.IsEmpty()) return row.Audio;
  return std::nullopt;
}
