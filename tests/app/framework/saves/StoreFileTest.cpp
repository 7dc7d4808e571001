// The store base on disk: fresh installs, reloads, damaged and unwritable files.
#include <unistd.h>

#include <random>

#include "app/framework/DataStore/AdDataManager.h"
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/DataStore/MapModeDataManager.h"
#include "app/framework/DataStore/SaveLibrary.h"
#include "platform/nrbf/Model.h"
#include "tests/app/framework/saves/StoreFixture.h"

namespace fs = std::filesystem;

namespace {

// These tests put bytes in the data folder, add a store component, which loads its file as it is
// added, and then check the model, the files and the logged errors. A missing file is replaced by
// defaults written at once. An unreadable one is first moved aside under a .bad name and logged.
// Restart() drops the running stores so that the next one added reads from disk again, while the
// collected errors carry over.
class SaveStores : public StoreFixture {};

bool Contains(const std::vector<std::string>& lines, const std::string& part) {
  for (const auto& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST_F(SaveStores, FreshInstallWritesEveryFileWithDefaults) {
  // The profile holds one UltiStat entry per catalogue skill, so the game state with the catalogue
  // is added before it.
  AddGameManager();
  auto& profile = Add<CoreGameDataManager>();
  auto& campaign = Add<MapModeDataManager>();
  auto& ads = Add<AdDataManager>();
  for (bool have : {profile.IsHaveData(), campaign.IsHaveData(), ads.IsHaveData()}) EXPECT_TRUE(have);
  EXPECT_TRUE(profile.IsGetDataDone());

  const auto p = Nrbf::Deserialize<CoreGameData>(Bytes("NewCoreGame.dat"));
  ASSERT_EQ(p.TroopStats.size(), 35u);
  EXPECT_EQ(p.UnitUnlock(), 1);
  EXPECT_TRUE(p.TroopStats[0].IsPurchase);
  // The starting deck holds troop 0, the one troop already owned, and four empty slots.
  EXPECT_EQ(p.Deck, (std::vector<int32_t>{0, -1, -1, -1, -1}));
  EXPECT_EQ(p.UltiStat, std::vector<UltiStat>(6));  // one per catalogue skill, no charges
  const auto c = Nrbf::Deserialize<MapModeModel>(Bytes("NewMapMode.dat"));
  EXPECT_EQ(c.LevelDots, std::vector<StateDot>(240));
  EXPECT_EQ(c.NewEnemy, std::vector<bool>(100, false));
  EXPECT_EQ(c.CurLevel, 0);
  EXPECT_FALSE(Nrbf::Deserialize<AdsData>(Bytes("Ads.dat")).IsRemoveAds);
  EXPECT_TRUE(errors.empty());
}

// Each store gets one change through an operation that saves by itself; nothing else is called
// before the restart.
TEST_F(SaveStores, ChangesSurviveARestart) {
  AddGameManager();
  Add<CoreGameDataManager>().ChangeGem(40);
  Add<MapModeDataManager>().SetNewEnemy(12);
  Add<AdDataManager>().SetRemoveAds(true);
  Restart();
  AddGameManager();
  EXPECT_EQ(Add<CoreGameDataManager>().DataModel().Gem, 40);
  EXPECT_TRUE(Add<MapModeDataManager>().DataModel().NewEnemy[12]);
  EXPECT_TRUE(Add<AdDataManager>().DataModel().IsRemoveAds);
  EXPECT_TRUE(errors.empty());
}

TEST_F(SaveStores, SavesLeaveNoTemporaryFiles) {
  auto& ads = Add<AdDataManager>();
  // The flag alternates, so each save has a new value to write, and the folder must still end up
  // with the one file.
  for (int i = 0; i < 5; ++i) ads.SetRemoveAds(i % 2 == 0);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"Ads.dat"});
}

TEST_F(SaveStores, TrailingBytesAreIgnored) {
  MapModeModel m;
  m.OnInit();
  m.CurLevel = 9;
  auto bytes = Nrbf::Serialize(m, SaveLibrary);
  // The extra bytes follow a complete document, so the reader stops before them and the file does
  // not count as damaged.
  bytes.insert(bytes.end(), 300, 0x0c);
  Put("NewMapMode.dat", bytes);
  EXPECT_EQ(Add<MapModeDataManager>().DataModel().CurLevel, 9);
  EXPECT_FALSE(fs::exists(File("NewMapMode.dat.bad")));
  EXPECT_TRUE(errors.empty());
}

TEST_F(SaveStores, AShortListIsFittedToTheModel) {
  CoreGameData p;
  // OnInit is not called here, so the lists stay short. Loading must keep the entries present, pad
  // troops to 35 and the deck with -1, and create the six missing skill entries.
  p.TroopStats.resize(3);
  p.TroopStats[2] = {7, 1, true};
  p.Deck = {2};
  p.Coin = 90;
  Put("NewCoreGame.dat", Nrbf::Serialize(p, SaveLibrary));
  AddGameManager();
  auto& store = Add<CoreGameDataManager>();
  const CoreGameData& m = store.DataModel();
  EXPECT_EQ(m.TroopStats.size(), 35u);
  EXPECT_EQ(m.TroopStats[2], (TroopStat{7, 1, true}));
  EXPECT_EQ(m.Deck, (std::vector<int32_t>{2, -1, -1, -1, -1}));
  EXPECT_EQ(m.UltiStat.size(), 6u);
  EXPECT_EQ(m.Coin, 90);
  // Troop 2 moves from slot 0 to slot 4 and the -1 there moves to slot 0. Without the padding,
  // slot 4 and troop 34 would be out of range.
  store.SetDeck(4, 2);  // reaches the padded slots
  store.UpgradeLevel(34);
  EXPECT_EQ(store.DataModel().Deck, (std::vector<int32_t>{-1, -1, -1, -1, 2}));
}

// Every cut of a real file: the damaged bytes are kept aside, the error is
// logged, and the store starts from defaults written at once.
template <class Store, class Model>
void ExpectEveryCutKeptAside(StoreFixture& f, const std::string& name, const Model& model,
                             const std::vector<std::string>& errors) {
  const auto full = Nrbf::Serialize(model, SaveLibrary);
  Model defaults;
  defaults.OnInit();
  const auto fresh = Nrbf::Serialize(defaults, SaveLibrary);
  // Cut 0 is an empty file, which counts as damaged too. The full length is left out because that
  // file is readable.
  for (size_t cut = 0; cut < full.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    const std::vector<uint8_t> damaged(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut));
    // With an older copy in place, the next damaged file would be kept under a numbered name and
    // the check below would read the wrong one.
    fs::remove(f.File(name + ".bad"));
    f.Put(name, damaged);
    const size_t before = errors.size();
    Store& store = f.world->CreateObject("store").AddComponent<Store>();
    ASSERT_TRUE(store.IsHaveData());
    ASSERT_EQ(Nrbf::Serialize(store.DataModel(), SaveLibrary), fresh);
    ASSERT_EQ(f.Bytes(name), fresh);
    ASSERT_EQ(f.Bytes(name + ".bad"), damaged);
    // The list grows across rounds, so the count is compared with its size just before the load:
    // exactly one error per damaged file.
    ASSERT_EQ(errors.size(), before + 1);
    f.Restart();
  }
}

TEST_F(SaveStores, EveryCutCampaignFileIsKeptAsideAndReplacedByDefaults) {
  MapModeModel m;
  m.OnInit();
  // These values differ from the defaults, so a model that was only partly read could not pass for
  // a fresh one.
  m.CurLevel = 5;
  m.LevelDots[3].IsFinished = true;
  ExpectEveryCutKeptAside<MapModeDataManager>(*this, "NewMapMode.dat", m, errors);
  EXPECT_TRUE(Contains(errors, "NewMapMode.dat is unreadable ("));
  EXPECT_TRUE(Contains(errors, "kept as " + File("NewMapMode.dat.bad").string()));
}

TEST_F(SaveStores, EveryCutAdsFileIsKeptAsideAndReplacedByDefaults) {
  AdsData a;
  a.IsRemoveAds = true;
  ExpectEveryCutKeptAside<AdDataManager>(*this, "Ads.dat", a, errors);
}

// The shared helper calls OnInit() without arguments, but the profile's takes the number of
// skills, so the loop is written out here. No game state is added, and the checks look at the
// coins and troop count instead of the whole default file.
TEST_F(SaveStores, EveryCutProfileIsKeptAside) {
  CoreGameData p;
  p.OnInit(6);
  p.Coin = 1234;
  p.SelectSkill = {1, 3};
  const auto full = Nrbf::Serialize(p, SaveLibrary);
  for (size_t cut = 0; cut < full.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    const std::vector<uint8_t> damaged(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut));
    fs::remove(File("NewCoreGame.dat.bad"));
    Put("NewCoreGame.dat", damaged);
    auto& store = Add<CoreGameDataManager>();
    ASSERT_EQ(store.DataModel().Coin, 0);
    ASSERT_EQ(store.DataModel().TroopStats.size(), 35u);
    ASSERT_EQ(Bytes("NewCoreGame.dat.bad"), damaged);
    Restart();
  }
}

TEST_F(SaveStores, RandomBytesAreKeptAsideAndEachDamageKeepsItsOwnCopy) {
  // The fixed seed gives the same junk on each run, with lengths from 1 to 600 bytes.
  std::mt19937 rng(7);
  std::vector<std::vector<uint8_t>> kept;
  for (int i = 0; i < 12; ++i) {
    std::vector<uint8_t> junk(1 + rng() % 600);
    for (auto& b : junk) b = static_cast<uint8_t>(rng());
    Put("NewMapMode.dat", junk);
    kept.push_back(junk);
    EXPECT_EQ(Add<MapModeDataManager>().DataModel().LevelDots.size(), 240u);
    Restart();
  }
  // The copies are not removed between rounds, so the first takes .bad and later ones .bad.1 up to
  // .bad.11; no earlier copy is overwritten.
  EXPECT_EQ(Bytes("NewMapMode.dat.bad"), kept[0]);
  EXPECT_EQ(Bytes("NewMapMode.dat.bad.1"), kept[1]);
  EXPECT_EQ(Bytes("NewMapMode.dat.bad.11"), kept[11]);
  EXPECT_EQ(errors.size(), 12u);
}

TEST_F(SaveStores, AFileThatCannotBeOpenedIsKeptAside) {
  // A directory under the save's name exists but cannot be read as a file. It is moved aside
  // whole, which frees the name for the defaults.
  fs::create_directories(File("Ads.dat"));
  auto& ads = Add<AdDataManager>();
  EXPECT_TRUE(ads.IsHaveData());
  EXPECT_TRUE(fs::is_directory(File("Ads.dat.bad")));
  EXPECT_TRUE(Contains(errors, "cannot be opened"));
}

TEST_F(SaveStores, AFailedWriteIsLoggedAndTheModelStaysInMemory) {
  // The data folder is a plain file: nothing can be written below it.
  const fs::path blocked = dir / "blocked";
  // The temporary stream closes at the end of the statement, so the file exists before the store
  // tries to use it as a folder.
  std::ofstream(blocked) << "x";
  Engine::Application::SetPersistentDataPath(blocked.string());
  auto& ads = Add<AdDataManager>();
  // Nothing reached the disk, so there is no saved data, yet loading counts as done and the model
  // can be used.
  EXPECT_FALSE(ads.IsHaveData());
  EXPECT_TRUE(ads.IsGetDataDone());
  EXPECT_TRUE(Contains(errors, "Could not write save file"));
  ads.SetRemoveAds(true);
  EXPECT_TRUE(ads.DataModel().IsRemoveAds);
  // One error comes from writing the defaults at start-up, the other from SetRemoveAds.
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(SaveStores, ResetDataWritesDefaults) {
  auto& campaign = Add<MapModeDataManager>();
  // Saves a level above 0 first, so that the reset has something to undo in memory and on disk.
  campaign.LevelUp();
  campaign.ResetData();
  EXPECT_EQ(campaign.DataModel().CurLevel, 0);
  EXPECT_EQ(Nrbf::Deserialize<MapModeModel>(Bytes("NewMapMode.dat")).CurLevel, 0);
}

TEST_F(SaveStores, AFileLargerThanASaveIsKeptAsideUnread) {
  // A readable campaign behind which the file runs past the size limit.
  MapModeModel m;
  m.OnInit();
  m.CurLevel = 9;
  auto bytes = Nrbf::Serialize(m, SaveLibrary);
  // One byte over the limit. Trailing bytes alone would be ignored and level 9 loaded, so only the
  // size check can cause the defaults expected below.
  bytes.resize(Nrbf::Limits::MaxFileBytes + 1, 0x0c);
  Put("NewMapMode.dat", bytes);
  auto& campaign = Add<MapModeDataManager>();
  EXPECT_EQ(campaign.DataModel().CurLevel, 0);
  EXPECT_EQ(Bytes("NewMapMode.dat.bad"), bytes);
  EXPECT_EQ(Nrbf::Deserialize<MapModeModel>(Bytes("NewMapMode.dat")).CurLevel, 0);
  EXPECT_TRUE(Contains(errors, "NewMapMode.dat is unreadable (1048577 bytes, more than the 1048576"));
}

TEST_F(SaveStores, TemporariesLeftByAKilledSaveAreRemovedAtStartUp) {
  // 4194305 is above any process id the system hands out.
  const std::vector<std::string> stale = {"Ads.dat.tmp4194305", "Ads.dat.tmp" + std::to_string(::getpid())};
  // These stay: the parent process is still running, the other suffixes are not plain process ids,
  // and the remaining names do not belong to this store.
  const std::vector<std::string> kept = {
      "Ads.dat.tmp" + std::to_string(::getppid()),  // a save in flight in a running process
      "Ads.dat.tmp",
      "Ads.dat.tmpx",
      "Ads.dat.tmp-5",
      "Ads.dat.tmp4194305.old",
      "Ads.dat.bak",
      "XAds.dat.tmp4194305",
      "NewMapMode.dat.tmp4194305",
      "notes.txt"};
  for (const auto& name : stale) Put(name, {1});
  for (const auto& name : kept) Put(name, {1});
  // The name matches the stale pattern, but a directory is not a leftover save and must survive.
  fs::create_directory(File("Ads.dat.tmp4194306"));
  Add<AdDataManager>();
  for (const auto& name : stale) EXPECT_FALSE(fs::exists(File(name))) << name;
  for (const auto& name : kept) EXPECT_EQ(Bytes(name), std::vector<uint8_t>{1}) << name;
  EXPECT_TRUE(fs::is_directory(File("Ads.dat.tmp4194306")));
  EXPECT_TRUE(errors.empty());
}
