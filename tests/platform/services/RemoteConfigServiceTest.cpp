/*
 * Checks how values from the config file lie over the defaults set in code, and what remains when
 * the file can't be used. Fetch() runs one full cycle: set defaults, start the fetch, tick the
 * scheduler once, then collect status, values and error. Values are read only after that tick,
 * because the fetch completes there.
 */
#include "platform/services/RemoteConfigService.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/tasks/Scheduler.h"
#include "tests/platform/services/TempFolder.h"

using namespace Services;

namespace {

struct Fetched {
  FetchStatus status;
  std::optional<std::int64_t> ram;
  std::string versions;
  // The last error-level log line, or empty if there was none.
  std::string error;
};

Fetched Fetch(const TempFolder& folder) {
  RemoteConfigService config(folder.File(RemoteConfigService::kFileName));
  config.SetDefaults({{"RAM", 200}});
  std::string error;
  Engine::Log::SetListener([&](Engine::LogLevel level, const std::string& line) {
    if (level == Engine::LogLevel::Error) error = line;
  });
  auto task = config.FetchAndActivate();
  EXPECT_FALSE(task.IsDone());  // finishes on a later frame
  Tasks::Scheduler::Tick(1.0 / 60, 1.0 / 60);
  EXPECT_TRUE(task.IsDone());
  // The listener holds a reference to the local `error`, so it is removed before this function
  // returns.
  Engine::Log::SetListener({});
  return {config.Info().lastStatus, config.GetInt64("RAM"), config.GetString("Listversions"), error};
}

}  // namespace

TEST(RemoteConfigServiceTest, GoodFileOverDefaults) {
  TempFolder folder;
  folder.Write(RemoteConfigService::kFileName, R"({"RAM": 300, "Listversions": "{\"listVersions\":[]}"})");
  const auto f = Fetch(folder);
  EXPECT_EQ(f.status, FetchStatus::Success);
  EXPECT_EQ(f.ram, 300);
  EXPECT_EQ(f.versions, R"({"listVersions":[]})");
  EXPECT_EQ(f.error, "");
}

TEST(RemoteConfigServiceTest, MissingOrBrokenFileKeepsTheDefaultsWithAnError) {
  // The null pointer means no file is written; the others are JSON cut short and valid JSON that
  // is an array, not an object.
  for (const char* text : {static_cast<const char*>(nullptr), "{\"RAM\": ", "[300]"}) {
    TempFolder folder;
    if (text) folder.Write(RemoteConfigService::kFileName, text);
    const auto f = Fetch(folder);
    EXPECT_EQ(f.status, FetchStatus::Failure);
    EXPECT_EQ(f.ram, 200);
    EXPECT_EQ(f.versions, "");
    EXPECT_NE(f.error.find(folder.File(RemoteConfigService::kFileName)), std::string::npos);
  }
}

TEST(RemoteConfigServiceTest, WholeNumbersOnly) {
  TempFolder folder;
  // Covers a number inside a string, trailing letters, a fraction, 2^64 - 1, which is beyond
  // int64, and a negative number.
  folder.Write(RemoteConfigService::kFileName,
               R"({"a": "4294967497", "b": "12x", "c": 1.5, "d": 18446744073709551615, "e": -7})");
  RemoteConfigService config(folder.File(RemoteConfigService::kFileName));
  config.FetchAndActivate();
  Tasks::Scheduler::Tick(1.0 / 60, 1.0 / 60);
  // This is 2^32 + 201, so a read cut to 32 bits would give 201.
  EXPECT_EQ(config.GetInt64("a"), 4294967497LL);
  EXPECT_EQ(config.GetInt64("b"), std::nullopt);
  EXPECT_EQ(config.GetInt64("c"), std::nullopt);
  EXPECT_EQ(config.GetInt64("d"), std::nullopt);
  EXPECT_EQ(config.GetInt64("e"), -7);
  EXPECT_EQ(config.GetInt64("missing"), std::nullopt);
}
