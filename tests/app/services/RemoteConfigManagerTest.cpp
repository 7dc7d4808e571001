/*
 * Puts a configuration file in the data folder, starts the managers and runs frames until the
 * fetch is done, then checks which values were taken over. Bad input must leave the defaults in
 * place and log an error, yet still end the fetch. The last test checks the version list by
 * itself, without starting any service.
 */
#include "app/services/RemoteConfigManager.h"

#include "tests/app/services/ServicesFixture.h"

namespace {
class RemoteConfigManagerTest : public ServicesTest {
 protected:
  RemoteConfigManager& Fetch() {
    Start<AnalyticManager, RemoteConfigManager>();
    auto& manager = *RemoteConfigManager::Instance();
    // The flag has to be set after a failed fetch too, as the tests with bad files also wait on
    // it.
    FramesUntil([&] { return manager.IsDoneFetch; });
    return manager;
  }
};
}  // namespace

TEST_F(RemoteConfigManagerTest, GoodFile) {
  Write(Services::RemoteConfigService::kFileName,
        R"({"RAM": 350, "Listversions": "{\"listVersions\":[{\"version\":27,\"Tutorial\":false}]}"})");
  auto& manager = Fetch();
  EXPECT_EQ(manager.Ram, 350);
  // Asserted because the next check reads the first entry.
  ASSERT_EQ(manager.listVersion.listVersions.size(), 1u);
  EXPECT_EQ(manager.listVersion.listVersions[0].version, 27);
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(AnalyticManager::Instance()->IsReady());  // analytics starts with the remote configuration
}

TEST_F(RemoteConfigManagerTest, MissingBrokenOrOutOfRangeKeepsTheDefaults) {
  // The cases are no file, cut-off JSON, a number too big for an int, text in place of a number,
  // and a list of the wrong shape. 4294967497 is 2^32 + 201, so a careless narrowing would give
  // 201 instead of the default 200.
  const char* cases[] = {nullptr, R"({"RAM": )", R"({"RAM": 4294967497})", R"({"RAM": "many"})",
                         R"({"RAM": 300, "Listversions": "[27]"})"};
  for (const char* text : cases) {
    std::filesystem::remove(folder / Services::RemoteConfigService::kFileName);
    if (text) Write(Services::RemoteConfigService::kFileName, text);
    errors.clear();
    auto& manager = Fetch();
    // Each key is judged alone: in the last case the good RAM value of 300 is kept although the
    // version list is refused.
    EXPECT_EQ(manager.Ram, text && std::string(text).find("Listversions") != std::string::npos ? 300 : 200)
        << (text ? text : "missing");
    EXPECT_TRUE(manager.listVersion.listVersions.empty());
    EXPECT_FALSE(errors.empty()) << (text ? text : "missing");
    // Removes the services so that the next case fetches afresh instead of seeing this one's
    // result.
    game->GetWorld().Destroy(LocalServices::Instance()->Object());
    Frames(1);
  }
}

// Build 26 is below both 27 and 28, so it is forced. Build 27 is below 28 but not below 27, so it
// is let through, as are builds that aren't whole numbers.
TEST(ListGameVersionTest, ForcesOnlyABuildOlderThanEveryListedVersion) {
  const auto list =
      ListGameVersion::Parse(R"({"listVersions":[{"version":27,"Tutorial":false},{"version":28,"Tutorial":true}]})");
  ASSERT_TRUE(list);
  struct Case {
    const char* build;
    bool forced;
  };
  for (const auto& [build, forced] : {Case{"26", true}, Case{"27", false}, Case{"28", false}, Case{"29", false},
                                      Case{"1.0", false}, Case{"", false}}) {
    EXPECT_EQ(list->CheckForceUpdate(build), forced) << build;
  }
  // An empty list forces nobody, although no listed version could speak against it.
  EXPECT_FALSE(ListGameVersion{}.CheckForceUpdate("1"));
  // A version given as text makes the whole list invalid, as does an array at the top level.
  EXPECT_FALSE(ListGameVersion::Parse(R"({"listVersions":[{"version":"27"}]})"));
  EXPECT_FALSE(ListGameVersion::Parse("[]"));
}
