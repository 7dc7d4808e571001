// The match configuration and the player record on their bit streams, and the
// configuration's lookups by kind.
#include <gtest/gtest.h>

#include <memory>

#include "platform/sim/BitStream.h"
#include "platform/sim/Frame.h"
#include "simulation/schema/RuntimeConfig.h"
#include "simulation/schema/config/AttrEffectDataConfig.h"
#include "simulation/rules/health/HeathCompConfig.h"
#include "tests/simulation/schema/SchemaTestSupport.h"

namespace Sim {
namespace {

// Checks RuntimeConfig and RuntimePlayer by writing them to bytes, reading them back, and feeding
// the readers bytes that were cut, extended or altered. SampleConfig supplies the filled
// configuration for the stream tests, and ExpectSameConfig compares two configurations field by
// field. The last part needs no streams: the ConfigLookup fixture collects small assets in a
// database, and its test hands that database and a RuntimeConfig to a frame before asking for
// assets by kind. The asset ids in the sample all differ, so two references swapped by the reader
// would show.
RuntimeConfig SampleConfig() {
  RuntimeConfig c;
  c.Seed = -7;
  c.Map = AssetId{11};
  c.SimulationConfig = AssetId{12};
  c.Mode = 1;
  // The raw parts 3 and -5 are far below one whole unit, so a stream that kept only whole numbers
  // would fail the round trip.
  c.EnemyBasePos = {Fixed::FromInt(1), Fixed::FromInt(-2), Fixed::FromRaw(3)};
  c.HumanBasePos = {Fixed::FromInt(-4), Fixed::Zero(), Fixed::FromRaw(-5)};
  c.GameDataConfig = {AssetId{21}};
  c.WallConfig = {AssetId{22}};
  c.CounterConfig = {AssetId{23}};
  c.PhaseConfig = {AssetId{24}};
  c.MapEnemyConfig = {AssetId{25}};
  c.ConstructStat = {AssetId{26}};
  c.Constructors = {{AssetId{31}}, {AssetId{32}}};
  // This id fills both 32-bit halves; the other ids are small and would survive the loss of the
  // high half.
  c.DeployConfigs = {{AssetId{0x1234567890abcdefull}}};
  c.BossConfig = {AssetId{41}};
  c.AttrEffectConfig = {{AssetId{51}}, {AssetId{52}}, {AssetId{53}}};
  c.HealthConfigs = {{AssetId{61}}};
  c.TutorialConfig = {AssetId{71}};
  c.HFSMRoot = {AssetId{81}};
  c.HFSMRootEnemy = {AssetId{82}};
  c.HFSMRootBoss = {AssetId{83}};
  return c;
}

// Pairs the fields by name: for each field of a, all of b is visited and the one with the same
// name is compared. The flag starts false, so a field that finds no partner fails as well.
void ExpectSameConfig(const RuntimeConfig& a, const RuntimeConfig& b) {
  EXPECT_EQ(a.Seed, b.Seed);
  EXPECT_EQ(a.Map, b.Map);
  EXPECT_EQ(a.SimulationConfig, b.SimulationConfig);
  VisitDeclared(a, [&](std::string_view name, const auto& field) {
    bool same = false;
    VisitDeclared(b, [&](std::string_view other, const auto& value) {
      // The inner lambda is compiled for each pairing of field types, and many pairs have no
      // operator== between them. The constexpr test keeps the comparison out of those pairs.
      if constexpr (std::is_same_v<decltype(field), decltype(value)>)
        if (other == name) same = field == value;
    });
    EXPECT_TRUE(same) << name;
  });
}

TEST(RuntimeConfigStream, RoundTripKeepsEveryField) {
  RuntimeConfig original = SampleConfig();
  RuntimeConfig read = RuntimeConfig::FromByteArray(RuntimeConfig::ToByteArray(original));
  ExpectSameConfig(original, read);
}

TEST(RuntimeConfigStream, StreamOrderDiffersFromDeclarationOrder) {
  // Mode, two positions, then GameDataConfig, CounterConfig, WallConfig...
  std::vector<uint8_t> bytes = RuntimeConfig::ToByteArray(SampleConfig());
  BitStream reader = BitStream::Reader(bytes);
  // Skips 552 bits, or 69 bytes: the 8 is Mode and the 6 * 64 are the two positions with three
  // Fixed values each.
  Testing::SkipBits(reader, 32 + 64 + 64 + 8 + 6 * 64);
  EXPECT_EQ(reader.ReadBits(32, "GameDataConfig"), 21u);
  // An id takes 64 bits with the low half first. The high half has to be read too, or the next
  // read would start in the middle of this id.
  reader.ReadBits(32, "high");
  EXPECT_EQ(reader.ReadBits(32, "CounterConfig"), 23u);
  reader.ReadBits(32, "high");
  EXPECT_EQ(reader.ReadBits(32, "WallConfig"), 22u);
}

TEST(RuntimeConfigStream, EmptyListsAreFiveZeroCounts) {
  RuntimeConfig empty;
  // An empty list still writes its 32-bit count. The sum is 1416 bits, exactly 177 bytes, so the
  // rounding up to whole bytes adds nothing here.
  std::vector<uint8_t> bytes = RuntimeConfig::ToByteArray(empty);
  // 32 + 64 + 64 + 8 + 6 x 64 + 7 x 64 + 3 counts + 64 + 2 counts + 3 x 64
  EXPECT_EQ(bytes.size() * 8, (32 + 64 + 64 + 8 + 6 * 64 + 7 * 64 + 3 * 32 + 64 + 2 * 32 + 3 * 64 + 7) / 8 * 8);
  RuntimeConfig read = RuntimeConfig::FromByteArray(bytes);
  EXPECT_TRUE(read.Constructors.empty() && read.DeployConfigs.empty() && read.HealthConfigs.empty() &&
              read.BossSkillConfig.empty() && read.AttrEffectConfig.empty());
}

// Each case starts from a good stream and spoils one thing, so the exception can be put down to
// that change. The What text names the case when an expectation fails.
TEST(RuntimeConfigStream, MalformedStreamsAreRejectedWithTheirField) {
  std::vector<uint8_t> good = RuntimeConfig::ToByteArray(SampleConfig());
  struct Case {
    const char* What;
    std::vector<uint8_t> Bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"truncated by one byte", {good.begin(), good.end() - 1}});
  cases.push_back({"cut inside the lists", {good.begin(), good.begin() + 100}});
  std::vector<uint8_t> trailing = good;
  trailing.push_back(0xff);
  cases.push_back({"trailing bytes", trailing});
  // A Constructors count far larger than what remains.
  std::vector<uint8_t> huge = good;
  // This is bit 1000, the start of byte 125, where the 32-bit Constructors count begins. It must
  // follow any change in the fields written before that list.
  const std::size_t countBit = 32 + 64 + 64 + 8 + 6 * 64 + 7 * 64;
  // Bits are numbered from the lowest bit of each byte. Setting the low 31 bits of the count turns
  // the sample's 2 into 2147483647, the largest positive value, and leaves the sign bit clear.
  for (int i = 0; i < 31; ++i)
    huge[(countBit + static_cast<std::size_t>(i)) / 8] |= uint8_t(1u << ((countBit + i) % 8));
  cases.push_back({"oversized count", huge});
  // A negative count.
  std::vector<uint8_t> negative = good;
  // Bit 1031 is the top bit of byte 128 and the sign of the count, so 2 becomes -2147483646.
  negative[(countBit + 31) / 8] |= uint8_t(1u << ((countBit + 31) % 8));
  cases.push_back({"negative count", negative});
  for (const Case& c : cases) EXPECT_THROW(RuntimeConfig::FromByteArray(c.Bytes), BitStreamError) << c.What;
}

TEST(RuntimePlayerStream, EightyBitsRoundTripAndRejectsBadLengths) {
  RuntimePlayer player;
  player.LevelBase = 3;
  player.Level = 17;
  player.MapMode = 2;
  // A negative value shows that the sign survives the stream.
  player.GoldIntiate = -250;
  std::vector<uint8_t> bytes = RuntimePlayer::ToByteArray(player);
  EXPECT_EQ(bytes.size(), 10u);
  RuntimePlayer read = RuntimePlayer::FromByteArray(bytes);
  EXPECT_EQ(read.LevelBase, 3);
  EXPECT_EQ(read.Level, 17);
  EXPECT_EQ(read.MapMode, 2);
  EXPECT_EQ(read.GoldIntiate, -250);
  // The length must match exactly: nine bytes are too few, and eleven are refused although the
  // first ten form a whole record.
  EXPECT_THROW(RuntimePlayer::FromByteArray(std::span(bytes).first(9)), BitStreamError);
  std::vector<uint8_t> longer = bytes;
  longer.push_back(1);
  EXPECT_THROW(RuntimePlayer::FromByteArray(longer), BitStreamError);
}

class ConfigLookup : public ::testing::Test {
 protected:
  // Lets the caller set the kind through a lambda before the asset is registered, and returns the
  // id for use in a reference list.
  template <class C>
  AssetId Add(uint64_t id, auto setKind) {
    auto asset = std::make_shared<C>();
    asset->Id = AssetId{id};
    setKind(*asset);
    assets->Add(asset);
    return asset->Id;
  }
  std::shared_ptr<AssetDatabase> assets = std::make_shared<AssetDatabase>();
};

TEST_F(ConfigLookup, FirstMatchingKindSkippingMissingAssets) {
  Add<HeathCompConfigTroop>(1, [](auto& c) { c.type = HealthCompConfig::TROOP; });
  Add<HeathCompConfigEnemy>(2, [](auto& c) { c.type = HealthCompConfig::ENEMY; });
  Add<HeathCompConfigEnemy>(3, [](auto& c) { c.type = HealthCompConfig::ENEMY; });
  Add<AttrEffectDataConfig>(4, [](auto& c) { c.type = AttrEffectType::EF_STUN; });
  auto context = Testing::GameContext();
  context->Assets = assets;
  auto config = std::make_shared<RuntimeConfig>();
  // The list opens with an id that has no asset, which the lookup must step over. Asset 3 stands
  // before asset 2, so the ENEMY lookup returning 3 proves that list order decides and not the id.
  config->HealthConfigs = {{AssetId{99}}, {AssetId{1}}, {AssetId{3}}, {AssetId{2}}};
  config->AttrEffectConfig = {{AssetId{98}}, {AssetId{4}}};
  context->Config = config;
  Frame f(context);
  EXPECT_EQ(config->GetHealthConfigByType(f, HealthCompConfig::ENEMY)->Id, AssetId{3});
  EXPECT_EQ(config->GetHealthConfigByType(f, HealthCompConfig::TROOP)->Id, AssetId{1});
  // No listed asset has this kind, so the result is null and callers have to check for it.
  EXPECT_EQ(config->GetHealthConfigByType(f, HealthCompConfig::BOSS), nullptr);
  EXPECT_EQ(config->GetConfigByType(f, AttrEffectType::EF_STUN)->Id, AssetId{4});
  EXPECT_EQ(config->GetConfigByType(f, AttrEffectType::EF_SLOW), nullptr);
  // Compares addresses: the frame hands out the very object held by its context, not a copy.
  EXPECT_EQ(&MatchConfig(f), config.get());
}

}  // namespace
}  // namespace Sim
