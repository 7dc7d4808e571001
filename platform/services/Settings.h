#pragma once

#include <map>
#include <string>

namespace Services {

// How the local ads stand-in behaves.
struct AdsSettings {
  std::string interstitialUnit;
  std::string rewardedUnit;
  int fillPercent = 100;        // share of loads that find an ad
  double loadSeconds = 1.5;     // time a load takes
  int failEveryNth = 0;         // every Nth load fails (0: never)
  double expireSeconds = 3600;  // a loaded ad goes stale after this long
  double breakSeconds = 5;      // length of the break screen
};

struct AttributionSettings {
  std::string appToken;
  std::map<std::string, std::string> purchaseTokens;  // store item kind name -> event token
};

struct StoreSettings {
  bool purchaseFails = false;  // every purchase completes with a failure
};

// The services' settings file in the data folder. Identifiers and tokens live
// only here: a fresh file gets locally generated ones.
struct ServiceSettings {
  AdsSettings ads;
  AttributionSettings attribution;
  StoreSettings store;
  std::map<std::string, std::string> links;  // name -> link; the only links the opener opens

  static constexpr const char* kFileName = "services.json";

  // Reads <folder>/services.json. A missing file is written with defaults; a
  // broken one is logged, moved aside to services.json.broken and replaced by defaults.
  static ServiceSettings Load(const std::string& folder);
  // The defaults, with freshly generated local identifiers and tokens.
  static ServiceSettings Defaults();
};

}  // namespace Services
