// The stand-ins that only record: analytics and attribution.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/AnalyticsService.h"
#include "platform/services/AttributionService.h"
#include "tests/platform/services/TempFolder.h"

using namespace Services;
using nlohmann::json;

namespace {
// Parses one JSON value per line; a malformed line makes json::parse throw, and empty text gives
// no entries.
std::vector<json> Lines(const std::string& text) {
  std::vector<json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  return lines;
}
}  // namespace

TEST(AnalyticsServiceTest, EventsAreJsonLinesWithParametersInOrder) {
  TempFolder folder;
  AnalyticsService analytics(folder.File(AnalyticsService::kFileName));
  analytics.LogEvent("Dropped", {});  // collection not enabled yet
  analytics.SetCollectionEnabled(true);
  analytics.SetUserId("player");
  analytics.SetUserProperty("Gold", "120");
  analytics.LogEvent("CoinChange", {{"Source", "Win"}, {"Type", "Add"}, {"Amount", "5"}});
  analytics.SetUserProperty("Gold", "125");
  analytics.LogEvent("OpenGame", {{"PLevel_MNumber", "1_0"}});
  const auto lines = Lines(folder.Read(AnalyticsService::kFileName));
  // Only the two events logged after enabling leave a line; setting the user id or a property
  // writes none.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "CoinChange");
  // Parameters are stored as an array of pairs because a nlohmann::json object sorts its keys,
  // which would put Amount before Source.
  EXPECT_EQ(lines[0]["params"], json::parse(R"([["Source","Win"],["Type","Add"],["Amount","5"]])"));
  // Each line keeps the properties as they stood when its event was logged, so the later 125
  // leaves this 120 alone.
  EXPECT_EQ(lines[0]["properties"]["Gold"], "120");
  EXPECT_EQ(lines[0]["user"], "player");
  EXPECT_EQ(lines[1]["properties"]["Gold"], "125");
}

TEST(AttributionServiceTest, RecordsStartAndPurchasesWithoutTokensInTheClear) {
  TempFolder folder;
  AttributionService attribution(folder.File(AttributionService::kFileName));
  attribution.TrackEvent({"tok-early", 1, "USD", "t0"});  // before the start: dropped
  attribution.Start({.appToken = "app-secret-token"});
  attribution.TrackEvent({"event-secret-token", 4.99, "USD", "t1"});
  const auto text = folder.Read(AttributionService::kFileName);
  // The app token and the event token both contain "secret", so one search covers the two.
  EXPECT_EQ(text.find("secret"), std::string::npos);
  const auto lines = Lines(text);
  // One line for the start and one for the purchase after it; the early event left nothing.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "start");
  // Start() was given no environment, so this is the default.
  EXPECT_EQ(lines[0]["environment"], "production");
  EXPECT_EQ(lines[1]["event"], "purchase");
  EXPECT_DOUBLE_EQ(lines[1]["revenue"].get<double>(), 4.99);
  EXPECT_EQ(lines[1]["transactionId"], "t1");
}
