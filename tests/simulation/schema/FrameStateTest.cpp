// The game's frame: registration, copies and checksums, the globals record, player
// indices and materialising authored components.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/hfsm/HFSMAgent.h"
#include "simulation/schema/ComponentPrototype.h"
#include "simulation/schema/FramePrinter.h"
#include "simulation/schema/RecordPrinter.h"
#include "simulation/schema/RuntimeConfig.h"
#include "tests/simulation/schema/SchemaTestSupport.h"

namespace Sim {
namespace {

// Pins down the behaviour of the game's frame that the rules rely on, from component ids and the
// zeroed globals record to copies, checksums, player slots, list ownership and printed dumps. The
// tests work directly on a Frame built from the shared test context, with no runner or commands.
// The Materialise group at the end covers the step from authored data to live components, in which
// numbered references are turned into entity handles through a map of created entities.
TEST(GameFrame, FreshRecordIsZero) {
  Frame f(Testing::GameContext());
  const GameController& record = GlobalGameController(f);
  EXPECT_EQ(record.GameState, GameState::NONE);
  EXPECT_EQ(record.CurrentGold, 0);
  EXPECT_EQ(record.Multi, Fixed::Zero());  // 1.0 only from READY_FOR_PLAY
  EXPECT_TRUE(record.GameData.IsNone());
  EXPECT_EQ(record.ModeState, ModeState{});
}

// Ids follow from the sorted names, so adding or renaming a component can shift the ids of those
// sorted after it.
TEST(GameFrame, ComponentsRegisterInNameOrderAfterTheBuiltIns) {
  RegisterGameSchema();
  RegisterGameSchema();  // a second call changes nothing
  EXPECT_LT(FrameLayout::IdOf<AttackComp>(), FrameLayout::IdOf<AttrEffectController>());
  EXPECT_LT(FrameLayout::IdOf<TutorialComp>(), FrameLayout::IdOf<WallBaseComp>());
  // The state-machine agent sorts between Formations and HealthComp.
  EXPECT_EQ(FrameLayout::IdOf<HFSMAgent>(), FrameLayout::IdOf<Formations>() + 1);
  EXPECT_EQ(FrameLayout::IdOf<HealthComp>(), FrameLayout::IdOf<Formations>() + 2);
  // The distance of 21 fails when a component is added or removed between these two names, even if
  // their order still holds.
  EXPECT_EQ(FrameLayout::IdOf<WallBaseComp>() - FrameLayout::IdOf<AttackComp>(), 21);
}

// Fills a component, a heap list and the globals record before copying, so the equal checksum
// covers all three kinds of storage.
TEST(GameFrame, CopyHasTheSameChecksumAndAnUnusedFieldChangesIt) {
  Frame f(Testing::GameContext());
  EntityHandle e = f.Create();
  f.Add(e, HealthComp{});
  AttrEffectController effects{};
  effects.EffectEntity = f.AllocateList<EntityHandle>(3);
  f.ResolveList(effects.EffectEntity).Add(e);
  f.Add(e, effects);
  GlobalGameController(f).FlowFields.BaseFlowFields[7].Cost = 42;

  Frame copy = f;
  EXPECT_EQ(copy.CalculateChecksum(), f.CalculateChecksum());
  EXPECT_EQ(GlobalGameController(copy).FlowFields.BaseFlowFields[7].Cost, 42);

  struct Change {
    const char* Field;
    void (*Apply)(Frame&);
  };
  // Each entry changes one field, and the checksum must notice it even where no rule would. Index
  // 3951 is the last of the 3952 neighbour entries, so a checksum that stopped short of the
  // array's end would fail here.
  const Change changes[] = {
      {"GameController::CurLevel", [](Frame& g) { GlobalGameController(g).CurLevel = 1; }},
      {"GameController::NeighborArray", [](Frame& g) { GlobalGameController(g).NeighborArray[3951] = 1; }},
      {"GameController::IsNewEnemy", [](Frame& g) { GlobalGameController(g).IsNewEnemy = true; }},
      {"HealthComp::IsDead",
       [](Frame& g) {
         // The filter hands out a pointer into the frame, so this writes to the stored component
         // and not to a copy.
         for (auto [entity, health] : g.Filter<HealthComp>()) health->IsDead = true;
       }},
  };
  for (const Change& change : changes) {
    // Starts again from the untouched frame, so that one change cannot hide behind an earlier one.
    Frame changed = f;
    change.Apply(changed);
    EXPECT_NE(changed.CalculateChecksum(), f.CalculateChecksum()) << change.Field;
  }
}

// The valid slots are 0 to 5, and the bad values include the nearest on either side, -1 and 6.
// Writing to a bad slot throws, while reading one answers null.
TEST(GameFrame, PlayerIndicesOutsideTheSixSlotsAreRejected) {
  Frame f(Testing::GameContext());
  auto player = std::make_shared<RuntimePlayer>();
  for (PlayerRef bad : {-1, 6, 1000}) {
    EXPECT_THROW(f.SetPlayerData(bad, player), std::out_of_range) << bad;
    EXPECT_THROW(f.SetPlayerCommand(bad, nullptr), std::out_of_range) << bad;
    EXPECT_EQ(f.GetPlayerData<RuntimePlayer>(bad), nullptr);
  }
  f.SetPlayerData(5, player);
  // The very same object comes back, so the frame holds the shared record and does not copy it.
  EXPECT_EQ(f.GetPlayerData<RuntimePlayer>(5), player.get());
}

// Removing the component drops the reference but leaves the list on the heap. Code that wants the
// memory back has to free the list itself while it still has the reference.
TEST(GameFrame, RemovingAListHolderForgetsItsListWithoutFreeingIt) {
  Frame f(Testing::GameContext());
  EntityHandle e = f.Create();
  ConstructorComp construction{};
  construction.Allies = f.AllocateList<EntityHandle>(3);
  f.Add(e, construction);
  // Counted after the list exists, so an unchanged number afterwards means that the removal did
  // not free it.
  const int32_t lists = f.Heap().LiveLists();
  EXPECT_TRUE(f.Remove<ConstructorComp>(e));
  EXPECT_EQ(f.Heap().LiveLists(), lists);
}

TEST(GameFrame, PrintsRecordsWithValueNames) {
  Frame f(Testing::GameContext());
  EntityHandle e = f.Create();
  HealthComp health{};
  health.TeamID = TeamID::ENEMY;
  // 12.5 has an exact binary form, so the printed text can be compared without rounding.
  health.MaxHealth = Fixed::Parse("12.5");
  f.Add(e, health);
  AttrEffectController effects{};
  effects.EffectHero = Effects::NONE | Effects::IsEfStun;
  f.Add(e, effects);
  GlobalGameController(f).GameState = GameState::PLAY;
  const std::string dump = PrintFrame(f);
  for (const char* expected : {"GameState: PLAY", "TeamID: ENEMY", "MaxHealth: 12.5", "EffectHero: NONE|IsEfStun",
                               "EntityDmg: none", "NeighborArray: [3952 items"})
    EXPECT_NE(dump.find(expected), std::string::npos) << expected << "\n" << dump.substr(0, 400);
  // One raw step is 1/65536, and the printer must give all its decimals instead of rounding to
  // zero.
  EXPECT_EQ(PrintFixed(Fixed::FromRaw(-1)), "-0.0000152587890625");
  // The smallest raw value is -2^63, and divided by 2^16 it is -2^47. The 16 characters compared
  // are the sign and its 15 digits, which a printer that negates the raw value first could get
  // wrong through overflow.
  EXPECT_EQ(PrintFixed(Fixed::Min()).substr(0, 16), "-140737488355328");
}

// Authored references count from one into this map, so 1 means map[0], and 0 means that no entity
// is set. The members are initialised in the order they are declared: the frame must exist before
// the entities, and the entities before the context.
class Materialise : public ::testing::Test {
 protected:
  Frame f{Testing::GameContext()};
  std::vector<EntityHandle> map{f.Create(), f.Create(), f.Create()};
  MaterializeContext context{map};
};

TEST_F(Materialise, UnsetEntityFieldsAreNone) {
  ComponentAuthoring<HealthComp> prototype;
  prototype.Value.MaxHealth = Fixed::FromInt(9);
  HealthComp health = prototype.Materialize(f, context);
  EXPECT_TRUE(health.EntityDmg.IsNone());
  EXPECT_EQ(health.MaxHealth, Fixed::FromInt(9));

  // The references are keyed by the field's place in the declaration, so moving or inserting
  // fields in HealthComp above EntityDmg makes this number wrong.
  const auto dealer = 11;  // declaration index of EntityDmg
  prototype.EntityRefs[dealer] = {2};
  EXPECT_EQ(prototype.Materialize(f, context).EntityDmg, map[1]);
}

// With no authored entries no list is allocated, so code that uses the field must be ready for a
// reference that is none.
TEST_F(Materialise, EmptyAuthoredListStaysNone) {
  ComponentAuthoring<AttrEffectController> prototype;
  EXPECT_TRUE(prototype.Materialize(f, context).EffectEntity.IsNone());
}

TEST_F(Materialise, ListGetsRoomForTheAuthoredEntriesWithUnsetOnesNone) {
  ComponentAuthoring<AttrEffectController> prototype;
  // The 0 in the middle keeps its place: the list has three entries, map[0], none and map[2], and
  // the later one does not move up.
  prototype.EntityRefs[1] = {1, 0, 3};
  AttrEffectController effects = prototype.Materialize(f, context);
  ListView<EntityHandle> list = f.ResolveList(effects.EffectEntity);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list[0], map[0]);
  EXPECT_TRUE(list[1].IsNone());
  EXPECT_EQ(list[2], map[2]);
}

TEST_F(Materialise, FixedArraysKeepZerosPastTheAuthoredEntries) {
  ComponentAuthoring<SkillTrackingHitComp> prototype;
  // Two of the ten slots are authored, and out of order, so the test shows that 3 gives map[2] and
  // 1 gives map[0] with their positions kept.
  prototype.EntityRefs[0] = {3, 1};
  prototype.Value.PosHit[0] = {Fixed::One(), Fixed::One(), Fixed::One()};
  SkillTrackingHitComp hits = prototype.Materialize(f, context);
  EXPECT_EQ(hits.EntityHit[0], map[2]);
  EXPECT_EQ(hits.EntityHit[1], map[0]);
  for (std::size_t i = 2; i < 10; ++i) EXPECT_TRUE(hits.EntityHit[i].IsNone()) << i;
  EXPECT_EQ(hits.PosHit[9], FixedVector3{});

  // The target lies outside the map, since the map serves to resolve references and not to choose
  // the entity that receives the component.
  EntityHandle target = f.Create();
  // The result tells whether the component was new on the entity, so false on the second call is
  // not a failure.
  EXPECT_TRUE(prototype.AddToEntity(f, target, context));
  EXPECT_FALSE(prototype.AddToEntity(f, target, context));  // replaced
}

}  // namespace
}  // namespace Sim
