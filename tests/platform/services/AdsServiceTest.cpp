/*
 * Runs AdsService through start, load, show and destroy with delays set to zero or nearly so.
 * Callbacks can come on the service's own thread, so a Recorder passes them through a Mailbox to
 * the test, which takes them one by one with Next(). An ad has to report "loaded" before Show() is
 * tried.
 */
#include "platform/services/AdsService.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "platform/services/Mailbox.h"

using namespace Services;

namespace {

AdsSettings Instant() {
  AdsSettings s;
  s.interstitialUnit = "unit-i";
  s.rewardedUnit = "unit-r";
  s.loadSeconds = 0;
  s.breakSeconds = 0;
  return s;
}

// Records every callback with the thread it came on; Next() waits for one.
struct Recorder {
  struct Event {
    std::string what;
    std::thread::id thread;
  };
  // Callbacks post here from whatever thread they run on; only the test's thread moves events on
  // to `seen`, which therefore needs no lock.
  Mailbox<Event> box;
  std::vector<Event> seen;

  AdCallbacks Callbacks() {
    // Builds a callback that posts a fixed word; the failure callback is written out below because
    // it also carries a message.
    auto note = [this](std::string what) { return [this, what] { box.Post({what, std::this_thread::get_id()}); }; };
    return {note("loaded"),
            [this](const std::string& m) {
              box.Post({"failed: " + m, std::this_thread::get_id()});
            },
            note("opening"), note("reward"), note("closed")};
  }
  // Spins without a time limit until an event is there. TakeAll may bring several at once, so the
  // rest wait in `seen` and come out in order of arrival.
  Event Next() {
    while (seen.empty()) {
      for (auto& e : box.TakeAll()) seen.push_back(e);
      std::this_thread::yield();
    }
    auto e = seen.front();
    seen.erase(seen.begin());
    return e;
  }
};

}  // namespace

TEST(AdsServiceTest, StartAndLoadReportOnTheServicesThread) {
  AdsService ads(Instant());
  std::promise<std::vector<AdapterState>> started;
  ads.Start([&](std::vector<AdapterState> a) { started.set_value(a); });
  // get() blocks until the start callback has set the promise.
  EXPECT_TRUE(started.get_future().get().front().ready);

  Recorder r;
  auto ad = ads.CreateAd(AdFormat::Interstitial, "unit-i", r.Callbacks());
  ad->Load();
  const auto e = r.Next();
  EXPECT_EQ(e.what, "loaded");
  EXPECT_NE(e.thread, std::this_thread::get_id());
  EXPECT_TRUE(ad->IsLoaded());
}

TEST(AdsServiceTest, LoadsFailBySetting) {
  struct Case {
    int fill, failEveryNth;
    const char* unit;
    std::vector<std::string> outcomes;
  };
  // No fill fails each load; full fill with failEveryNth 2 fails the second and fourth; an empty
  // unit fails even with full fill.
  const Case cases[] = {{0, 0, "u", {"failed", "failed"}},
                        {100, 2, "u", {"loaded", "failed", "loaded", "failed"}},
                        {100, 0, "", {"failed"}}};
  for (const auto& c : cases) {
    auto settings = Instant();
    settings.fillPercent = c.fill;
    settings.failEveryNth = c.failEveryNth;
    AdsService ads(settings);
    Recorder r;
    auto ad = ads.CreateAd(AdFormat::Rewarded, c.unit, r.Callbacks());
    for (const auto& expected : c.outcomes) {
      ad->Load();
      // Compares only the beginning, since a failure arrives as "failed: " followed by a message.
      EXPECT_EQ(r.Next().what.substr(0, expected.size()), expected);
    }
  }
}

TEST(AdsServiceTest, LoadedAdGoesStale) {
  auto settings = Instant();
  // With no lifetime at all, the ad is already stale once "loaded" has been received.
  settings.expireSeconds = 0;
  AdsService ads(settings);
  Recorder r;
  auto ad = ads.CreateAd(AdFormat::Interstitial, "u", r.Callbacks());
  ad->Load();
  EXPECT_EQ(r.Next().what, "loaded");
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_FALSE(ad->Show());
}

TEST(AdsServiceTest, RewardOnlyWhenTheBreakRanToTheEnd) {
  for (bool ranToEnd : {true, false}) {
    AdsService ads(Instant());
    std::function<void(bool)> finish;
    // The presenter only stores the completion function, so the break stays open until the test
    // calls it.
    ads.SetBreakPresenter([&](AdFormat, std::function<void(bool)> f) { finish = std::move(f); });
    Recorder r;
    auto ad = ads.CreateAd(AdFormat::Rewarded, "u", r.Callbacks());
    ad->Load();
    ASSERT_EQ(r.Next().what, "loaded");
    ASSERT_TRUE(ad->Show());
    EXPECT_FALSE(ad->IsLoaded());  // one show per load
    EXPECT_EQ(r.Next().what, "opening");
    ASSERT_TRUE(finish);
    finish(ranToEnd);
    if (ranToEnd) {
      EXPECT_EQ(r.Next().what, "reward");
    }
    // After a break cut short this is the very next event, so an unearned reward would show up
    // here as a mismatch.
    EXPECT_EQ(r.Next().what, "closed");
  }
}

TEST(AdsServiceTest, DestroyedAdReportsNothing) {
  auto settings = Instant();
  settings.loadSeconds = 0.05;
  AdsService ads(settings);
  Recorder r;
  auto ad = ads.CreateAd(AdFormat::Interstitial, "u", r.Callbacks());
  auto other = ads.CreateAd(AdFormat::Interstitial, "u", r.Callbacks());
  ad->Load();
  ad->Destroy();
  other->Load();  // due after the destroyed one: once it arrives, the first is past
  EXPECT_EQ(r.Next().what, "loaded");
  EXPECT_TRUE(other->IsLoaded());
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_TRUE(r.box.TakeAll().empty());
}
