/*
 * Drives the analytics manager's logging calls and checks what comes out at two ends: a listener
 * that collects sent events in memory, and the JSON lines written to disk. Calls made before
 * Initialization are held in a queue, and Initialization sends them in order, so a test chooses
 * when to call it. The expected events are compared by name, parameter order and value, because
 * the parameters form an ordered list rather than a map.
 */
#include "app/services/AnalyticManager.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/Files.h"
#include "platform/engine/headless/Events.h"

#include "tests/app/services/ServicesFixture.h"

namespace {

// One event as the listener received it. The defaulted comparison covers the name and the
// parameters in their order, so the same pairs in another order count as different.
struct Sent {
  std::string name;
  Services::EventParameters parameters;
  bool operator==(const Sent&) const = default;
};

class AnalyticManagerTest : public ServicesTest {
 protected:
  // Starts the two profile stores together with the manager, since the events quote the match
  // number, deck and level held there. Initialization is left to the test, so that the queue can
  // be looked at before anything is sent.
  AnalyticManager& Manager() {
    Start<CoreGameDataManager, MapModeDataManager, AnalyticManager>();
    AnalyticManager::SetEventListener([this](const std::string& name, const Services::EventParameters& p) {
      sent.push_back({name, p});
    });
    return *AnalyticManager::Instance();
  }
  // Keys alone, in order, so that a wrong parameter layout is reported apart from a wrong value.
  static std::vector<std::string> Keys(const Services::EventParameters& p) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : p) keys.push_back(key);
    return keys;
  }
  std::vector<Sent> sent;
};

}  // namespace

TEST_F(AnalyticManagerTest, QueuedEventsKeepTheirOwnParametersAndGoOutInOrder) {
  auto& analytics = Manager();
  analytics.LogCoinChange(SourceCoin::Win, TypeChangeCoin::Add, 30);
  analytics.LogCoinChange(SourceCoin::Upgrade, TypeChangeCoin::Minus, 12);
  analytics.LogTutorial("A");
  analytics.LogTutorial("B");
  // Before Initialization the listener hears nothing; all four calls are waiting.
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(analytics.Waiting().size(), 4u);

  analytics.Initialization();
  const std::vector<Sent> expected = {{"CoinChange", {{"Source", "Win"}, {"Type", "Add"}, {"Amount", "30"}}},
                                      {"CoinChange", {{"Source", "Upgrade"}, {"Type", "Minus"}, {"Amount", "12"}}},
                                      {"TutorialA", {}},
                                      {"TutorialB", {}}};
  // Two events with the same name must not share or overwrite parameters: the first still says 30
  // from Win after the second was queued with 12 from Upgrade.
  EXPECT_EQ(sent, expected);
  EXPECT_TRUE(analytics.Waiting().empty());

  // The same events, one JSON line each, in the data folder.
  std::istringstream file(Engine::ReadFile((folder / Services::AnalyticsService::kFileName).string()).value_or(""));
  std::vector<std::string> names;
  // A line that isn't valid JSON makes parse throw, which fails the test. A missing file reads as
  // empty text and fails the comparison below instead.
  for (std::string line; std::getline(file, line);) names.push_back(nlohmann::json::parse(line)["event"]);
  EXPECT_EQ(names, (std::vector<std::string>{"CoinChange", "CoinChange", "TutorialA", "TutorialB"}));
}

TEST_F(AnalyticManagerTest, EveryEventsNameAndParameterOrder) {
  auto& analytics = Manager();
  analytics.Initialization();
  CoreGameDataManager::Instance()->DataModel().MatchNumber = 7;
  // The stored level counts from 0, so 4 is reported as 5; with match number 7 this gives the
  // "5_7" that opens several values below.
  MapModeDataManager::Instance()->DataModel().CurLevel = 4;  // the player sees level 5
  auto& deck = CoreGameDataManager::Instance()->DataModel().Deck;
  // The -1 entry is written into the deck text as it stands, not skipped, so the text keeps five
  // positions.
  deck = {0, -1, 2, 3, 4};
  // A single skill, 3, used twice. The two places left over are reported as -1 for the skill and 0
  // for its uses, giving "3_-1_-1" and "2_0_0".
  const MatchSkills oneSkill{{3}, {2}};
  struct Case {
    std::function<void()> report;
    std::vector<Sent> expected;  // name and the parameter keys in order (values where they matter)
  };
  const std::string deckText = "0_-1_2_3_4";
  // MatchStart and MatchEnd take a level that counts from 0 as well: in "5_7_5_5" the first 5
  // comes from the profile's level, 7 is the match number, the next 5 is the argument 4 plus one,
  // and the last is the energy argument. MatchEnd is the one report here that sends two events,
  // the second carrying the match number in its name.
  const Case cases[] = {
      {[&] { analytics.LogOpenGame(); }, {{"OpenGame", {{"PLevel_MNumber", "5_7"}}}}},
      {[&] { analytics.LogOnBoard("Deck"); }, {{"OnBoardDeck", {}}}},
      {[&] { analytics.Log_Unlock_Upgrade("Upgrade", "Troop", "Knight", 100, 2, 0, 3); },
       {{"Unlock_Upgrade",
         {{"Action", "Upgrade"},
          {"Type", "Troop"},
          {"ItemName", "Knight"},
          {"Coin_Gem_RacePoint", "100_2_0"},
          {"LevelItem", "3"}}}}},
      {[&] { analytics.MatchStart(4, 5, oneSkill); },
       {{"MatchStart",
         {{"PLevel_MNumber_MLevel_Energy", "5_7_5_5"},
          {"Slot1_Slot2_Slot3_Slot4_Slot5", deckText},
          {"LvSlot1_LvSlot2_LvSlot3_LvSlot4_LvSlot5", ""},
          {"Skill1_skill2_skill3", "3_-1_-1"}}}}},
      {[&] { analytics.MatchEnd(4, 5, 61.5f, "Victory", 120, 40, oneSkill); },
       {{"MatchEnd",
         {{"PLevel_MNumber_MLevel_Energy", "5_7_5_5"},
          {"Slot1_Slot2_Slot3_Slot4_Slot5", deckText},
          {"LvSlot1_LvSlot2_LvSlot3_LvSlot4_LvSlot5", ""},
          {"Skill1_skill2_skill3", "3_-1_-1"},
          {"skill1use_skill2use_skill3use", "2_0_0"},
          {"Golddigamount_GoldReward", "40_120"},
          {"EndTime_Result", "61.5_Victory"},
          {"Network", "True"}}},
        {"MatchEnd_7", {}}}},
      {[&] {
         analytics.LogAdsAnalytic(AdAction::Claim, AdType::Reward, GiftAds::X2, ScreenAds::Victory, ButtonAds::X2);
       },
       {{"Ads",
         {{"Action", "Claim"},
          {"AdsType", "Reward"},
          {"Screen", "Victory"},
          {"Gift", "X2"},
          {"ButtonClick", "X2"},
          {"Network", "True"}}}}},
      {[&] { analytics.LogAdsFail(AdType::Force, "no fill"); },
       {{"AdsFail", {{"AdsType_Fail", "Force"}, {"Error", "no fill"}, {"Network", "True"}}}}},
      {[&] { analytics.LogPurchase("Bag_of_Gem", "$", 4.99); },
       {{"Purchase",
         {{"Playerlevel_Matchnumber", "5_7"}, {"ItemName", "Bag_of_Gem"}, {"Currency", "$"}, {"ItemPrice", "4.99"}}}}},
      {[&] { analytics.LogDebugAnalytic(LogDebugType::EXCEPTION, "f", "c", "feat", "log"); },
       {{"LogDebug",
         {{"type", "4"},
          {"function", "f"},
          {"className", "c"},
          {"feature", "feat"},
          {"log", "log"},
          {"TimeCur", ""}}}}},
  };
  for (const auto& c : cases) {
    sent.clear();
    c.report();
    // Stops the test on a wrong count, because the loop below indexes the expected events by
    // position in the sent ones.
    ASSERT_EQ(sent.size(), c.expected.size()) << c.expected.front().name;
    for (std::size_t i = 0; i < sent.size(); ++i) {
      EXPECT_EQ(sent[i].name, c.expected[i].name);
      EXPECT_EQ(Keys(sent[i].parameters), Keys(c.expected[i].parameters)) << sent[i].name;
      for (std::size_t k = 0; k < sent[i].parameters.size(); ++k) {
        const auto& want = c.expected[i].parameters[k].second;
        // Values that depend on the profile's troop records or the clock are left open.
        if (!want.empty()) {
          EXPECT_EQ(sent[i].parameters[k].second, want) << sent[i].name << " " << want;
        }
      }
    }
  }
}

TEST_F(AnalyticManagerTest, SentEventsReachTheRunsEventsFile) {
  auto& analytics = Manager();
  const std::string path = (folder / "events.jsonl").string();
  std::string error;
  ASSERT_TRUE(Engine::Events::Open(path, error)) << error;
  // This event is logged with the file already open, yet it must appear there just once, when
  // Initialization sends it.
  analytics.LogCoinChange(SourceCoin::Win, TypeChangeCoin::Add, 30);  // queued: not sent yet
  analytics.Initialization();
  analytics.LogOnBoard("Deck");
  // The file is closed before it is read back, so both records are complete.
  Engine::Events::Close();
  std::istringstream file(Engine::ReadFile(path).value_or(""));
  std::vector<nlohmann::json> records;
  for (std::string line; std::getline(file, line);) records.push_back(nlohmann::json::parse(line));
  // One record comes from the queue and one from a call made after Initialization. The count is
  // asserted because the checks below index into the list.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]["type"], "analytics");
  // Parameters sit beside "type" and "event" at the top level of the record, and the amount stays
  // a string.
  EXPECT_EQ(records[0]["event"], "CoinChange");
  EXPECT_EQ(records[0]["Amount"], "30");
  EXPECT_EQ(records[1]["event"], "OnBoardDeck");
}
