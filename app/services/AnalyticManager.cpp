/*
 * Turns moments of play into named events whose parameters are texts, and sends them all through
 * LogEventNimbus. That method refreshes the user properties, then either queues the event or
 * passes it to the analytics service, the headless event record and the optional listener. Level,
 * match number and deck are read from the data managers when an event is logged, so a queued event
 * keeps the values of that moment. Initialization opens the gate and replays the queue through the
 * same method.
 */
#include "app/services/AnalyticManager.h"

#include <cstdio>
#include <random>

#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/DataStore/MapModeDataManager.h"
#include "app/framework/FrontUtils.h"
#include "app/services/LocalServices.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"
#include "platform/engine/headless/Events.h"

namespace {

// The listener lives outside the manager and is built on first use, so it can be set before a
// manager exists and stays set after one is destroyed.
std::function<void(const std::string&, const Services::EventParameters&)>& Listener() {
  static std::function<void(const std::string&, const Services::EventParameters&)> listener;
  return listener;
}

// Packs several numbers into one parameter value: {6, 12, 4, 20} becomes "6_12_4_20". An empty
// list gives an empty text, and negative numbers keep their sign.
std::string Join(const std::vector<int>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += '_';
    text += std::to_string(values[i]);
  }
  return text;
}

// Three entries, filled with `missing`.
std::string Three(const std::vector<int>& values, int missing) {
  // The result has three fields whatever the input holds, to match the three-part parameter names.
  // With -1 as the filler, {7} becomes "7_-1_-1"; values past the third are dropped.
  std::vector<int> three(3, missing);
  for (std::size_t i = 0; i < 3 && i < values.size(); ++i) three[i] = values[i];
  return Join(three);
}

const char* Network() { return LocalServices::IsReachable() ? "True" : "False"; }

// The device id analytics is given: made once per data folder, never derived from the machine.
std::string DeviceId() {
  constexpr const char* kKey = "analytics.deviceId";
  // The id is written only when the key is absent, so later calls and later runs on the same
  // preferences read back the same one.
  if (!Engine::Preferences::HasKey(kKey)) {
    std::mt19937_64 random(std::random_device{}());
    char id[24];
    // Sixteen zero-padded hex digits and the terminator take 17 of the 24 bytes. The cast makes
    // the argument match %llx whatever type the generator returns.
    std::snprintf(id, sizeof id, "%016llx", static_cast<unsigned long long>(random()));
    Engine::Preferences::SetString(kKey, id);
  }
  return Engine::Preferences::GetString(kKey);
}

// A stored CurLevel of 4 is reported as 5, which leaves 0 to mean that there is no map data yet.
int PlayerLevel() {
  return MapModeDataManager::InstanceExists() ? MapModeDataManager::Instance()->DataModel().CurLevel + 1 : 0;
}
// Unlike the level, this goes out as stored, so 0 can mean either a stored zero or no profile.
int MatchNumber() {
  return CoreGameDataManager::InstanceExists() ? CoreGameDataManager::Instance()->DataModel().MatchNumber : 0;
}

// The deck and its levels, -1 for an empty slot.
std::pair<std::string, std::string> DeckTexts() {
  // Both lists grow together, so a position in one text describes the same slot in the other. A
  // deck of {2, -1} with troop 2 at Level 3 gives "2_-1" and "3_-1"; without a profile both texts
  // are empty.
  std::vector<int> deck, levels;
  if (CoreGameDataManager::InstanceExists()) {
    const auto& profile = CoreGameDataManager::Instance()->DataModel();
    for (const int kind : profile.Deck) {
      deck.push_back(kind);
      // The range test comes before the lookup because an empty slot's -1, or a kind beyond
      // TroopStats, would index outside the vector.
      const bool known = kind >= 0 && static_cast<std::size_t>(kind) < profile.TroopStats.size();
      levels.push_back(known ? profile.TroopStats[static_cast<std::size_t>(kind)].Level : -1);
    }
  }
  return {Join(deck), Join(levels)};
}

}  // namespace

void AnalyticManager::OnCreate() {
  Singleton<AnalyticManager>::OnCreate();
  // Only the registered instance takes the coin listener slot; a duplicate would otherwise replace
  // it.
  if (IsRegisteredInstance()) CoreGameDataManager::SetCoinChangeListener(this);
}

void AnalyticManager::OnDestroy() {
  // The slot is cleared only if it still points here. Without the test, destroying a duplicate
  // would cut off the manager that is listening.
  if (CoreGameDataManager::GetCoinChangeListener() == this) CoreGameDataManager::SetCoinChangeListener(nullptr);
  Singleton<AnalyticManager>::OnDestroy();
}

void AnalyticManager::SetEventListener(
    std::function<void(const std::string&, const Services::EventParameters&)> listener) {
  Listener() = std::move(listener);
}

void AnalyticManager::SetProperty() {
  auto* analytics = LocalServices::Analytics();
  if (!analytics) return;
  // Each data manager is tested separately, so the properties of one still go out while the other
  // does not exist.
  if (CoreGameDataManager::InstanceExists()) {
    const auto& p = CoreGameDataManager::Instance()->DataModel();
    analytics->SetUserProperty("Energy", FrontUtils::IntToString(p.Stamina));
    analytics->SetUserProperty("Gold", FrontUtils::IntToString(p.Coin));
    analytics->SetUserProperty("TimeUpgradeArmy", FrontUtils::IntToString(p.TimeUpgrade(CoreGameData::DeckSlots)));
    analytics->SetUserProperty("TimeUpgradeBuidling", FrontUtils::IntToString(p.LevelBase));
    analytics->SetUserProperty("UnitUnlock", FrontUtils::IntToString(p.UnitUnlock()));
    analytics->SetUserProperty("Mnumber", FrontUtils::IntToString(p.MatchNumber));
  }
  if (MapModeDataManager::InstanceExists())
    analytics->SetUserProperty("PLevel", FrontUtils::IntToString(PlayerLevel()));
}

void AnalyticManager::LogEventNimbus(const std::string& eventName, Services::EventParameters parameters) {
  // Runs even when the event is about to be queued, so the properties follow the profile before
  // Initialization too.
  SetProperty();
  if (!isInitSuccess) {
    listWaitEvents.push_back({eventName, std::move(parameters)});
    return;
  }
  // A missing service skips only this call; the record and the listener below still get the event.
  if (auto* analytics = LocalServices::Analytics()) analytics->LogEvent(eventName, parameters);
  nlohmann::json record = {{"event", eventName}};
  // Parameters sit beside "event" at the top level of the record, so a parameter with that key
  // would overwrite the event's name.
  for (const auto& [key, value] : parameters) record[key] = value;
  Engine::Events::Record("analytics", record);
  if (Listener()) Listener()(eventName, parameters);
}

void AnalyticManager::Initialization() {
  if (auto* analytics = LocalServices::Analytics()) {
    analytics->SetCollectionEnabled(true);
    // The user id is set before the replay below, so the queued events reach the service after it.
    analytics->SetUserId(DeviceId());
  }
  // Must be set before the replay: while it is false, LogEventNimbus would put each event back in
  // the queue.
  isInitSuccess = true;
  // The events are moved to a local list, so the loop does not depend on the member and Waiting()
  // is already empty during the replay. A second call finds nothing to send again.
  auto waiting = std::move(listWaitEvents);
  listWaitEvents.clear();
  for (auto& event : waiting) LogEventNimbus(event.eventKey, std::move(event.value));
}

void AnalyticManager::LogOpenGame() {
  // A CurLevel of 4 in match 12 is sent as "5_12".
  LogEventNimbus("OpenGame", {{"PLevel_MNumber", std::to_string(PlayerLevel()) + "_" + std::to_string(MatchNumber())}});
}

void AnalyticManager::LogCoinChange(SourceCoin source, TypeChangeCoin type, int32_t amount) {
  LogEventNimbus("CoinChange", {{"Source", std::string(ToString(source))},
                                {"Type", std::string(ToString(type))},
                                {"Amount", std::to_string(amount)}});
}

// The step becomes part of the event name, so step "3" is counted as its own event, "Tutorial3",
// with no parameters.
void AnalyticManager::LogTutorial(const std::string& step) { LogEventNimbus("Tutorial" + step, {}); }
void AnalyticManager::LogOnBoard(const std::string& step) { LogEventNimbus("OnBoard" + step, {}); }

void AnalyticManager::Log_Unlock_Upgrade(const std::string& action, const std::string& type, const std::string& name,
                                         int coin, int gem, int racePoint, int level) {
  LogEventNimbus("Unlock_Upgrade", {{"Action", action},
                                    {"Type", type},
                                    {"ItemName", name},
                                    {"Coin_Gem_RacePoint", Join({coin, gem, racePoint})},
                                    {"LevelItem", std::to_string(level)}});
}

void AnalyticManager::MatchStart(int Level, int Stamina, const MatchSkills& skills) {
  const auto [deck, levels] = DeckTexts();
  // The order of the joined numbers must follow the order in the key. With CurLevel 5, match 12,
  // Level 3 and 20 stamina the first value is "6_12_4_20", both levels being raised by one.
  LogEventNimbus("MatchStart",
                 {{"PLevel_MNumber_MLevel_Energy", Join({PlayerLevel(), MatchNumber(), Level + 1, Stamina})},
                  {"Slot1_Slot2_Slot3_Slot4_Slot5", deck},
                  {"LvSlot1_LvSlot2_LvSlot3_LvSlot4_LvSlot5", levels},
                  {"Skill1_skill2_skill3", Three(skills.indices, -1)}});
}

void AnalyticManager::MatchEnd(int Level, int Stamina, float time, const std::string& Result, int GoldReward,
                               int Golddigamount, const MatchSkills& skills) {
  const auto [deck, levels] = DeckTexts();
  char seconds[32];
  // %g drops trailing zeros, so 92.50 seconds is sent as "92.5" and 90 as "90".
  std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(time));
  // Unused skill slots differ by meaning: the skill index is filled with -1 for no skill, the use
  // count with 0.
  LogEventNimbus("MatchEnd",
                 {{"PLevel_MNumber_MLevel_Energy", Join({PlayerLevel(), MatchNumber(), Level + 1, Stamina})},
                  {"Slot1_Slot2_Slot3_Slot4_Slot5", deck},
                  {"LvSlot1_LvSlot2_LvSlot3_LvSlot4_LvSlot5", levels},
                  {"Skill1_skill2_skill3", Three(skills.indices, -1)},
                  {"skill1use_skill2use_skill3use", Three(skills.uses, 0)},
                  {"Golddigamount_GoldReward", Join({Golddigamount, GoldReward})},
                  {"EndTime_Result", std::string(seconds) + "_" + Result},
                  {"Network", Network()}});
  // A second event carries the match number in its name, such as "MatchEnd_12", so each match
  // number can be counted without reading parameters.
  LogEventNimbus("MatchEnd_" + std::to_string(MatchNumber()), {});
}

void AnalyticManager::LogAdsAnalytic(AdAction action, AdType adsType, GiftAds gift, ScreenAds screen,
                                     ButtonAds button) {
  LogEventNimbus("Ads", {{"Action", std::string(ToString(action))},
                         {"AdsType", std::string(ToString(adsType))},
                         {"Screen", std::string(ToString(screen))},
                         {"Gift", std::string(ToString(gift))},
                         {"ButtonClick", std::string(ToString(button))},
                         {"Network", Network()}});
}

void AnalyticManager::LogAdsFail(AdType adsType, const std::string& error) {
  LogEventNimbus("AdsFail",
                 {{"AdsType_Fail", std::string(ToString(adsType))}, {"Error", error}, {"Network", Network()}});
}

void AnalyticManager::LogPurchase(const std::string& itemName, const std::string& currency, double price) {
  char amount[32];
  std::snprintf(amount, sizeof amount, "%g", price);
  LogEventNimbus("Purchase",
                 {{"Playerlevel_Matchnumber", std::to_string(PlayerLevel()) + "_" + std::to_string(MatchNumber())},
                  {"ItemName", itemName},
                  {"Currency", currency},
                  {"ItemPrice", amount}});
}

void AnalyticManager::LogDebugAnalytic(LogDebugType type, const std::string& function, const std::string& className,
                                       const std::string& feature, const std::string& log) {
  char now[32];
  std::snprintf(now, sizeof now, "%g", Engine::Time::Elapsed());
  // The type is sent as its enum number, so reordering LogDebugType would change the meaning of
  // the values sent.
  LogEventNimbus("LogDebug", {{"type", std::to_string(static_cast<int>(type))},
                              {"function", function},
                              {"className", className},
                              {"feature", feature},
                              {"log", log},
                              {"TimeCur", now}});
}
