/*
 * Loads the services' settings from JSON and creates the file when there is none. FromJson lays
 * the fields it finds over a full set of defaults, so a partial file still gives complete
 * settings. A syntax or type error surfaces as an exception, which Load answers by moving the file
 * aside and starting afresh.
 */
#include "platform/services/Settings.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace Services {
namespace {

using nlohmann::ordered_json;

// The store item kinds that report purchase revenue.
constexpr const char* kPurchaseKinds[] = {"REMOVE_ADS",      "Small_Stack_of_Gem",  "Bag_of_Gem",      "Big_Bag_of_Gem",
                                          "Treasure_of_Gem", "Big_Treasure_of_Gem", "Mountain_of_Gem", "Stater_Bunder",
                                          "Epic_Bundle",     "Legendary_Bundle"};

std::string LocalIdentifier(std::mt19937_64& random) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string id = "local-";
  // The generator's 2^64 values divide evenly by 16, so each digit is equally likely.
  for (int i = 0; i < 16; ++i) id += kDigits[random() % 16];
  return id;
}

// The keys must match those FromJson reads; a key spelled differently there would quietly fall
// back to its default on the next load.
ordered_json ToJson(const ServiceSettings& s) {
  ordered_json j;
  j["ads"] = {{"interstitialUnit", s.ads.interstitialUnit}, {"rewardedUnit", s.ads.rewardedUnit},
              {"fillPercent", s.ads.fillPercent},           {"loadSeconds", s.ads.loadSeconds},
              {"failEveryNth", s.ads.failEveryNth},         {"expireSeconds", s.ads.expireSeconds},
              {"breakSeconds", s.ads.breakSeconds}};
  j["attribution"] = {{"appToken", s.attribution.appToken}, {"purchaseTokens", s.attribution.purchaseTokens}};
  j["store"] = {{"purchaseFails", s.store.purchaseFails}};
  j["links"] = s.links;
  return j;
}

// Fields absent from the file keep their defaults; a field of the wrong type throws.
template <class T>
void Read(const ordered_json& object, const char* key, T& field) {
  // Number kinds convert into one another, so 1.9 read into an int field becomes 1, while a string
  // there throws.
  if (object.contains(key)) field = object.at(key).get<T>();
}

ServiceSettings FromJson(const ordered_json& j, ServiceSettings s) {
  if (!j.is_object()) throw std::runtime_error("the top level is not an object");
  // A missing section becomes an empty object, so the reads that follow find nothing and leave the
  // defaults alone.
  const auto section = [&](const char* key) { return j.contains(key) ? j.at(key) : ordered_json::object(); };
  const auto ads = section("ads");
  Read(ads, "interstitialUnit", s.ads.interstitialUnit);
  Read(ads, "rewardedUnit", s.ads.rewardedUnit);
  Read(ads, "fillPercent", s.ads.fillPercent);
  Read(ads, "loadSeconds", s.ads.loadSeconds);
  Read(ads, "failEveryNth", s.ads.failEveryNth);
  Read(ads, "expireSeconds", s.ads.expireSeconds);
  Read(ads, "breakSeconds", s.ads.breakSeconds);
  const auto attribution = section("attribution");
  Read(attribution, "appToken", s.attribution.appToken);
  // The map is replaced as a whole, not merged: a file that lists only REMOVE_ADS leaves the other
  // kinds without a token. The same holds for links.
  Read(attribution, "purchaseTokens", s.attribution.purchaseTokens);
  Read(section("store"), "purchaseFails", s.store.purchaseFails);
  Read(j, "links", s.links);
  return s;
}

void WriteDefaults(const std::string& path, const ServiceSettings& settings) {
  if (!Engine::WriteFileAtomic(path, ToJson(settings).dump(2) + "\n")) {
    // A failed write is only logged; the caller goes on with the settings it has in memory.
    Engine::Log::Error("services settings: could not write " + path);
  }
}

}  // namespace

ServiceSettings ServiceSettings::Defaults() {
  std::mt19937_64 random(std::random_device{}());
  ServiceSettings s;
  s.ads.interstitialUnit = LocalIdentifier(random);
  s.ads.rewardedUnit = LocalIdentifier(random);
  s.attribution.appToken = LocalIdentifier(random);
  for (const char* kind : kPurchaseKinds) s.attribution.purchaseTokens[kind] = LocalIdentifier(random);
  s.links["store"] = "";
  return s;
}

ServiceSettings ServiceSettings::Load(const std::string& folder) {
  const std::string path = folder + "/" + kFileName;
  const auto text = Engine::ReadFile(path);
  if (!text) {
    const auto defaults = Defaults();
    WriteDefaults(path, defaults);
    return defaults;
  }
  try {
    // Identifiers the file lacks are generated for this load only, as the merged result is not
    // written back.
    return FromJson(ordered_json::parse(*text), Defaults());
  } catch (const std::exception& e) {
    const std::string aside = path + ".broken";
    std::error_code ec;
    // The move has to come before WriteDefaults, which writes to this same path and would replace
    // the user's text.
    std::filesystem::rename(path, aside, ec);
    Engine::Log::Error("services settings: " + path + " is broken (" + e.what() + "); kept as " + aside +
                       ", using defaults");
    const auto defaults = Defaults();
    WriteDefaults(path, defaults);
    return defaults;
  }
}

}  // namespace Services
