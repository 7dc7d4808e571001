/*
 * Checks that only configured, non-empty links are opened, whether asked for by name or by
 * address.
 */
#include "platform/services/UrlOpener.h"

#include <gtest/gtest.h>

using namespace Services;

TEST(UrlOpenerTest, OpensOnlyListedLinksAsOneArgument) {
  std::vector<std::vector<std::string>> launched;
  // The launcher is set for the whole class, so the test clears it at the end, before `launched`
  // goes away.
  UrlOpener::SetLauncher([&](const std::vector<std::string>& argv) {
    launched.push_back(argv);
    return true;
  });
  // A shell would act on the & and the $(...); as one argument they stay plain text.
  const std::string store = "https://example.org/fortline?a=1&b=$(reboot)";
  const UrlOpener opener({{"store", store}, {"empty", ""}}, false);
  EXPECT_TRUE(opener.OpenNamed("store"));
  EXPECT_FALSE(opener.OpenNamed("empty"));
  EXPECT_FALSE(opener.OpenNamed("help"));
  EXPECT_FALSE(opener.Open("https://example.org/other"));
  EXPECT_FALSE(opener.Open(""));
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", store}));

  const UrlOpener headless({{"store", store}}, true);
  EXPECT_TRUE(headless.OpenNamed("store"));
  EXPECT_EQ(launched.size(), 1u);  // logged, not opened
  UrlOpener::SetLauncher({});
}
