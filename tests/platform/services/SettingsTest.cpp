/*
 * Checks the settings file of the services: a missing one is created with generated identifiers, a
 * partial one is laid over the defaults, and an unusable one is set aside and replaced. Each of
 * these tests loads from its own temporary folder and looks at the returned settings, the files on
 * disk or both. The last test covers Redacted, which tells a text's length without its content.
 */
#include "platform/services/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/services/Redact.h"
#include "tests/platform/services/TempFolder.h"

using namespace Services;

TEST(ServiceSettingsTest, MissingFileIsWrittenWithGeneratedIdentifiers) {
  TempFolder folder;
  const auto settings = ServiceSettings::Load(folder.Path());
  const auto written = nlohmann::json::parse(folder.Read(ServiceSettings::kFileName));
  // The identifiers in the file must be the ones in use, otherwise the next load would bring
  // different ones.
  EXPECT_EQ(written["ads"]["interstitialUnit"], settings.ads.interstitialUnit);
  EXPECT_FALSE(settings.ads.interstitialUnit.empty());
  EXPECT_NE(settings.ads.interstitialUnit, settings.ads.rewardedUnit);
  EXPECT_EQ(written["attribution"]["purchaseTokens"].size(), settings.attribution.purchaseTokens.size());
  // Read again: the same identifiers, not new ones.
  EXPECT_EQ(ServiceSettings::Load(folder.Path()).ads.interstitialUnit, settings.ads.interstitialUnit);
  // Another install gets its own.
  EXPECT_NE(ServiceSettings::Defaults().ads.interstitialUnit, settings.ads.interstitialUnit);
}

TEST(ServiceSettingsTest, FileValuesOverDefaults) {
  TempFolder folder;
  folder.Write(ServiceSettings::kFileName,
               R"({"ads":{"failEveryNth":3,"rewardedUnit":"unit-r"},"store":{"purchaseFails":true},
                   "links":{"store":"https://example.org/fortline"}})");
  const auto s = ServiceSettings::Load(folder.Path());
  EXPECT_EQ(s.ads.failEveryNth, 3);
  EXPECT_EQ(s.ads.rewardedUnit, "unit-r");
  // The file's "ads" object leaves this key out, so the default stays although its neighbours were
  // replaced.
  EXPECT_EQ(s.ads.fillPercent, 100);
  EXPECT_TRUE(s.store.purchaseFails);
  EXPECT_EQ(s.links.at("store"), "https://example.org/fortline");
}

TEST(ServiceSettingsTest, BrokenFileIsKeptAsideAndNamedInTheError) {
  // JSON cut short, a field of the wrong type, and valid JSON whose top level is not an object.
  const std::string cases[] = {R"({"ads": {)", R"({"ads":{"fillPercent":"lots"}})", "[1,2]"};
  for (const auto& text : cases) {
    TempFolder folder;
    folder.Write(ServiceSettings::kFileName, text);
    std::string error;
    Engine::Log::SetListener([&](Engine::LogLevel level, const std::string& line) {
      if (level == Engine::LogLevel::Error) error = line;
    });
    const auto s = ServiceSettings::Load(folder.Path());
    // Removed before `error`, which the listener refers to, goes out of scope at the end of this
    // pass.
    Engine::Log::SetListener({});
    EXPECT_NE(error.find(folder.File(ServiceSettings::kFileName)), std::string::npos) << text;
    // The rejected text is kept unchanged under the added suffix, so hand-made edits are not lost.
    EXPECT_EQ(folder.Read(std::string(ServiceSettings::kFileName) + ".broken"), text);
    EXPECT_EQ(s.ads.fillPercent, 100);
    // A valid file now stands in the place of the broken one.
    EXPECT_TRUE(nlohmann::json::accept(folder.Read(ServiceSettings::kFileName)));
  }
}

TEST(RedactTest, NeverShowsTheText) {
  const std::string secret = "local-0123456789abcdef";
  const auto shown = Redacted(secret);
  EXPECT_EQ(shown.find("0123"), std::string::npos);
  // "local-" has 6 characters and the rest 16, which makes 22.
  EXPECT_NE(shown.find("22 chars"), std::string::npos);
  EXPECT_EQ(Redacted(""), "<unset>");
}
