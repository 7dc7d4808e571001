/*
 * Converts the match configuration and the player data to and from bytes, and looks up configs by
 * kind. One field sequence serves both directions: the stream is made as a writer or a reader, and
 * the serialising methods never ask which. WriteWhole and ReadWhole wrap this for a complete
 * record. Assets travel as ids only and are resolved through the frame when a lookup needs them.
 */
#include "simulation/schema/RuntimeConfig.h"

#include "platform/sim/Frame.h"
#include "simulation/schema/config/AttrEffectDataConfig.h"
#include "simulation/rules/health/HeathCompConfig.h"

namespace Sim {
namespace {

constexpr int AssetIdBits = 64;

template <class C>
void SerializeRefs(BitStream& stream, List<AssetRef<C>>& refs, std::string_view field) {
  stream.SerializeList(refs, AssetIdBits, field, [](BitStream& s, AssetRef<C>& ref) { s.Serialize(ref.Id); });
}

// Serialize is not const, since the same method fills the fields when reading, so a const record
// has to be copied first.
template <class R>
std::vector<uint8_t> WriteWhole(const R& record, size_t bufferBytes) {
  BitStream stream = BitStream::Writer(bufferBytes);
  R copy = record;
  copy.Serialize(stream);
  return stream.ToBytes();
}

template <class R>
R ReadWhole(std::span<const uint8_t> bytes, std::string_view record) {
  BitStream stream = BitStream::Reader(bytes);
  R value;
  value.Serialize(stream);
  // Must come after the last field: only then does the stream position show whether the bytes held
  // exactly one record.
  stream.ExpectEnd(record);
  return value;
}

// Walks the list in order and answers the first asset of that kind.
template <class Config, class Kind>
const Config* FirstOfKind(const Frame& f, const List<AssetRef<Config>>& refs, Kind kind) {
  // A reference that resolves to no asset is skipped rather than ending the search. With two
  // configs of one kind, the earlier in the list wins.
  for (const AssetRef<Config>& ref : refs)
    if (const Config* config = f.FindAsset(ref); config && config->type == kind) return config;
  return nullptr;
}

}  // namespace

// The order of these calls is the byte layout. Moving, adding or removing one changes it for
// writer and reader alike, so bytes made with another order no longer fit.
void RuntimeConfig::SerializeUserData(BitStream& stream) {
  stream.Serialize(Mode);
  stream.Serialize(EnemyBasePos);
  stream.Serialize(HumanBasePos);
  stream.Serialize(GameDataConfig.Id);
  stream.Serialize(CounterConfig.Id);
  stream.Serialize(WallConfig.Id);
  stream.Serialize(PhaseConfig.Id);
  stream.Serialize(MapEnemyConfig.Id);
  stream.Serialize(ConstructStat.Id);
  stream.Serialize(TutorialConfig.Id);
  SerializeRefs(stream, Constructors, "Constructors");
  SerializeRefs(stream, DeployConfigs, "DeployConfigs");
  SerializeRefs(stream, HealthConfigs, "HealthConfigs");
  stream.Serialize(BossConfig.Id);
  SerializeRefs(stream, BossSkillConfig, "BossSkillConfig");
  SerializeRefs(stream, AttrEffectConfig, "AttrEffectConfig");
  stream.Serialize(HFSMRoot.Id);
  stream.Serialize(HFSMRootEnemy.Id);
  stream.Serialize(HFSMRootBoss.Id);
}

std::vector<uint8_t> RuntimeConfig::ToByteArray(const RuntimeConfig& config) { return WriteWhole(config, 1024); }

RuntimeConfig RuntimeConfig::FromByteArray(std::span<const uint8_t> bytes) {
  return ReadWhole<RuntimeConfig>(bytes, "RuntimeConfig");
}

// Gives null when no listed effect has this type, so callers must check the result before using
// it.
const AttrEffectDataConfig* RuntimeConfig::GetConfigByType(const Frame& f, AttrEffectType type) const {
  return FirstOfKind(f, AttrEffectConfig, type);
}

const HeathCompConfig* RuntimeConfig::GetHealthConfigByType(const Frame& f, HealthCompConfig type) const {
  return FirstOfKind(f, HealthConfigs, type);
}

// Here too the sequence is the layout, shared by ToByteArray and FromByteArray.
void RuntimePlayer::Serialize(BitStream& stream) {
  stream.Serialize(LevelBase);
  stream.Serialize(Level);
  stream.Serialize(MapMode);
  stream.Serialize(GoldIntiate);
}

std::vector<uint8_t> RuntimePlayer::ToByteArray(const RuntimePlayer& player) { return WriteWhole(player, 8192); }

RuntimePlayer RuntimePlayer::FromByteArray(std::span<const uint8_t> bytes) {
  return ReadWhole<RuntimePlayer>(bytes, "RuntimePlayer");
}

// The first RuntimeConfig is the frame's accessor, the second this record type. The result is a
// reference, so no lists are copied.
const RuntimeConfig& MatchConfig(const Frame& f) { return f.RuntimeConfig<RuntimeConfig>(); }

}  // namespace Sim
