// The save models themselves: defaults, file layout, round trips and the
// fitting of lists after a load.
#include <gtest/gtest.h>

#include <limits>

#include "app/framework/DataStore/AdsData.h"
#include "app/framework/DataStore/CoreGameData.h"
#include "app/framework/DataStore/MapModeModel.h"
#include "app/framework/DataStore/SaveLibrary.h"
#include "platform/nrbf/ListNames.h"
#include "platform/nrbf/Model.h"

namespace {

// One expected member of a serialised class. The field that does not fit the kind is ignored, so
// list rows carry T::Int32 only as filler and primitive rows leave listOf null.
struct Member {
  const char* name;
  Nrbf::BinaryType kind;
  Nrbf::PrimitiveType primitive;  // primitives
  const char* listOf;             // lists: element name
};

// Writes the model, reads the raw graph back and compares the root class with the expected rows,
// in order. A round trip through the same model would not notice a renamed or reordered member,
// but files already saved depend on both.
template <class M>
void ExpectLayout(const M& model, const std::vector<Member>& members) {
  const auto graph = Nrbf::ReadGraph(Nrbf::Serialize(model, SaveLibrary));
  const Nrbf::ClassInfo& info = *graph.At(graph.root).classInfo;
  EXPECT_EQ(info.name, M::ClassName);
  // Stops here on a different count, because the loop below indexes both lists by the same i.
  ASSERT_EQ(info.memberNames.size(), members.size());
  for (size_t i = 0; i < members.size(); ++i) {
    SCOPED_TRACE(members[i].name);
    EXPECT_EQ(info.memberNames[i], members[i].name);
    EXPECT_EQ(info.memberTypes[i].kind, members[i].kind);
    if (members[i].kind == Nrbf::BinaryType::Primitive)
      EXPECT_EQ(info.memberTypes[i].primitive, members[i].primitive);
    else
      EXPECT_TRUE(Nrbf::IsListOf(info.memberTypes[i].className, members[i].listOf)) << info.memberTypes[i].className;
  }
}

constexpr auto P = Nrbf::BinaryType::Primitive;
// Lists are stored as system classes, so their element type has to be read from the class name.
constexpr auto L = Nrbf::BinaryType::SystemClass;
using T = Nrbf::PrimitiveType;

// OnInit takes the skill count because the length of UltiStat follows it.
CoreGameData FreshProfile() {
  CoreGameData m;
  m.OnInit(CoreGameData::DefaultSkillCount);
  return m;
}

MapModeModel FreshCampaign() {
  MapModeModel m;
  m.OnInit();
  return m;
}

}  // namespace

TEST(SaveModels, ProfileFileLayout) {
  ExpectLayout(FreshProfile(), {{"IndexTutorialMenu", P, T::Int32, nullptr},
                                {"IndexOnBoarding", P, T::Int32, nullptr},
                                {"MatchNumber", P, T::Int32, nullptr},
                                {"CurDay", P, T::Int32, nullptr},
                                {"IsFirstOpen", P, T::Boolean, nullptr},
                                {"Coin", P, T::Int32, nullptr},
                                {"Gem", P, T::Int32, nullptr},
                                {"Stamina", P, T::Int32, nullptr},
                                {"TimeRestoreStamina", P, T::Single, nullptr},
                                {"LevelBase", P, T::Int32, nullptr},
                                {"TimeGetSkillType", P, T::Int32, nullptr},
                                {"TimeGetSkillRarity", P, T::Int32, nullptr},
                                {"SelectSkill", L, T::Int32, "System.Int32"},
                                {"Tutorials", L, T::Int32, "System.Boolean"},
                                {"TroopStats", L, T::Int32, "TroopStat"},
                                {"UltiStat", L, T::Int32, "UltiStat"},
                                {"Deck", L, T::Int32, "System.Int32"},
                                {"Clan", L, T::Int32, "System.Boolean"}});
}

TEST(SaveModels, CampaignAndAdsFileLayout) {
  ExpectLayout(FreshCampaign(), {{"CurMap", P, T::Int32, nullptr},
                                 {"CurLevel", P, T::Int32, nullptr},
                                 {"NewEnemy", L, T::Int32, "System.Boolean"},
                                 {"LevelDots", L, T::Int32, "StateDot"}});
  // AdsData needs no OnInit, as its lone flag is valid from construction.
  ExpectLayout(AdsData{}, {{"IsRemoveAds", P, T::Boolean, nullptr}});
}

TEST(SaveModels, RecordLayouts) {
  const auto graph = Nrbf::ReadGraph(Nrbf::Serialize(FreshProfile(), SaveLibrary));
  // Entries of the lists are objects of their own in the graph, so their layouts are gathered by
  // class name. System classes, such as the lists, are skipped. Entries of the same class
  // overwrite each other.
  std::map<std::string, std::vector<std::string>> records;
  for (const auto& [id, object] : graph.objects)
    if (object.kind == Nrbf::Object::Kind::Class && !object.classInfo->system)
      records[object.classInfo->name] = object.classInfo->memberNames;
  EXPECT_EQ(records["TroopStat"], (std::vector<std::string>{"Level", "Star", "IsPurchase"}));
  EXPECT_EQ(records["UltiStat"], (std::vector<std::string>{"Amount", "IsUnlock", "IsExtraWhenUnlock"}));
}

TEST(SaveModels, FreshProfileDefaults) {
  const CoreGameData m = FreshProfile();
  // An assertion rather than an expectation, since the next line reads the first entry.
  ASSERT_EQ(m.TroopStats.size(), 35u);
  EXPECT_TRUE(m.TroopStats[0].IsPurchase);
  EXPECT_EQ(m.UnitUnlock(), 1);
  // The deck has five slots. Kind 0 fills the first and -1 marks an empty one.
  EXPECT_EQ(m.Deck, (std::vector<int32_t>{0, -1, -1, -1, -1}));
  EXPECT_EQ(m.Clan, (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(m.UltiStat, std::vector<UltiStat>(6));
  EXPECT_TRUE(m.SelectSkill.empty());
  EXPECT_EQ(m.CurDay, 0);
  EXPECT_FALSE(m.IsFirstOpen);

  // The count is taken as given: zero skills make an empty list and do not fall back to the
  // default of six.
  CoreGameData none;
  none.OnInit(0);
  EXPECT_TRUE(none.UltiStat.empty());
}

TEST(SaveModels, FreshCampaignDefaults) {
  const MapModeModel m = FreshCampaign();
  EXPECT_EQ(m.CurLevel, 0);
  EXPECT_EQ(m.LevelDots, std::vector<StateDot>(240));
  EXPECT_EQ(m.NewEnemy, std::vector<bool>(100, false));
}

TEST(SaveModels, EveryModelRoundTrips) {
  CoreGameData p = FreshProfile();
  p.IndexTutorialMenu = 3;
  p.Coin = 2147483647;
  // Floats of this size lie 128 apart, so the number is rounded when assigned. The check below
  // compares float with float, so the stored value must come back exactly.
  p.TimeRestoreStamina = 1767000000.0f;
  p.SelectSkill = {4, 1};
  p.Tutorials = {true};
  p.TroopStats[7] = {29, 5, true};
  p.UltiStat[2] = {-1, true, true};
  p.Deck = {3, 0, -1, 7, -1};
  const auto back = Nrbf::Deserialize<CoreGameData>(Nrbf::Serialize(p, SaveLibrary));
  // Writing the loaded copy again must give the same bytes. This covers the members without a
  // check of their own, as a lost value would fall back to something else and change the output.
  EXPECT_EQ(Nrbf::Serialize(back, SaveLibrary), Nrbf::Serialize(p, SaveLibrary));
  EXPECT_EQ(back.TroopStats[7], p.TroopStats[7]);
  EXPECT_EQ(back.TimeRestoreStamina, p.TimeRestoreStamina);

  MapModeModel c = FreshCampaign();
  c.CurLevel = 17;
  c.LevelDots[16].IsFinished = true;
  // Index 99 is the last flag, so a list cut short on the way would show.
  c.NewEnemy[99] = true;
  const auto campaign = Nrbf::Deserialize<MapModeModel>(Nrbf::Serialize(c, SaveLibrary));
  EXPECT_EQ(campaign.CurLevel, 17);
  EXPECT_EQ(campaign.LevelDots, c.LevelDots);
  EXPECT_EQ(campaign.NewEnemy, c.NewEnemy);

  AdsData a;
  a.IsRemoveAds = true;
  EXPECT_TRUE(Nrbf::Deserialize<AdsData>(Nrbf::Serialize(a, SaveLibrary)).IsRemoveAds);
}

TEST(SaveModels, ShortAndLongListsAreFittedAfterALoad) {
  // OnInit is left out on purpose. The lists then have the odd lengths that a loaded file could
  // bring, and Fit alone must repair them.
  CoreGameData p;
  p.TroopStats.resize(3);
  p.UltiStat.resize(40);
  p.Deck = {2};
  p.Clan.assign(9, true);
  // With six skills the valid indices are 0 to 5. The entries 6 and -1 are removed and the rest
  // close up in order, which leaves 5 and 0.
  p.SelectSkill = {5, 6, -1, 0};
  p.Coin = -7;
  // NaN fails every ordered comparison, so a plain range check could let it through. Fit must turn
  // it into 0.
  p.TimeRestoreStamina = std::numeric_limits<float>::quiet_NaN();
  p.Fit(6);
  EXPECT_EQ(p.TimeRestoreStamina, 0.0f);
  EXPECT_EQ(p.TroopStats.size(), 35u);
  EXPECT_EQ(p.UltiStat.size(), 6u);
  EXPECT_EQ(p.Deck, (std::vector<int32_t>{2, -1, -1, -1, -1}));
  EXPECT_EQ(p.Clan.size(), 5u);
  EXPECT_EQ(p.SelectSkill, (std::vector<int32_t>{5, 0}));
  EXPECT_EQ(p.Coin, 0);

  CoreGameData deck;
  // Deck positions are slots, so bad entries become -1 in place instead of being removed. Kinds
  // run from 0 to 34: 35 and -2 are replaced, 34 and 0 stay where they are, and the sixth entry is
  // cut although 4 is a valid kind.
  deck.Deck = {35, -2, 34, 0, -1, 4};
  deck.Fit(6);
  EXPECT_EQ(deck.Deck, (std::vector<int32_t>{-1, -1, 34, 0, -1}));

  MapModeModel c;
  // Growing a list keeps what was there. Flags 0 to 6 stay true and the added ones, from 7 on, are
  // false.
  c.NewEnemy.assign(7, true);
  c.LevelDots.resize(500);
  // The level is clamped to the last index, 239, to match the 240 dots left after fitting.
  c.CurLevel = 900;
  c.Fit();
  EXPECT_EQ(c.NewEnemy.size(), 100u);
  EXPECT_TRUE(c.NewEnemy[6]);
  EXPECT_FALSE(c.NewEnemy[7]);
  EXPECT_EQ(c.LevelDots.size(), 240u);
  EXPECT_EQ(c.CurLevel, 239);
}

TEST(SaveModels, TimeUpgradeSumsTheFirstKinds) {
  CoreGameData p = FreshProfile();
  p.TroopStats[0].Level = 4;
  p.TroopStats[4].Level = 6;
  // Index 5 lies just outside the first five kinds, so its 100 would expose a sum that runs one
  // too far. The first five give 4 + 6 = 10.
  p.TroopStats[5].Level = 100;
  EXPECT_EQ(p.TimeUpgrade(5), 10);
  EXPECT_EQ(p.TimeUpgrade(0), 0);
  // A count beyond the 35 kinds stops at the end of the list: 4 + 6 + 100 = 110.
  EXPECT_EQ(p.TimeUpgrade(99), 110);
}
