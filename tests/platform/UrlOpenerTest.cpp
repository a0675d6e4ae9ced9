/*
 * Checks which addresses UrlOpener passes on, using a fake spawner in place of a real program: web
 * addresses are opened, app store schemes ignored and everything else in the table refused.
 */
#include <gtest/gtest.h>

#include "platform/UrlOpener.h"

using platform::UrlOpener;
using Result = UrlOpener::Result;

TEST(UrlOpener, OnlyWebAddressesReachTheOpenerAsOneArgument) {
  struct Case {
    std::string url;
    Result result;
  } cases[] = {
      {"https://www.brightkilnworks.example/app_privacy_en_20220728.html", Result::Opened},
      {"HTTP://example.org/a?b=c&d=e", Result::Opened},
      {"https://example.org/a;rm -rf ~", Result::Refused},  // a space could split the argument elsewhere
      {"itms-apps://apps.appstore.example/us/app/id3000000001?mt=8&action=write-review", Result::Ignored},
      {"market://details?id=com.brightkilnworks.fernvaleatrium&showAllReviews=true", Result::Ignored},
      {"file:///etc/passwd", Result::Refused},
      {"javascript:alert(1)", Result::Refused},
      {"JavaScript:alert(1)", Result::Refused},
      {"data:text/html,<b>x</b>", Result::Refused},
      {"ftp://example.org/file", Result::Refused},
      {"mailto:someone@example.org", Result::Refused},
      {"unknown-scheme:thing", Result::Refused},
      {"https:example.org", Result::Refused},
      {"https://", Result::Refused},
      {"-x https://example.org", Result::Refused},
      {"", Result::Refused},
      {"https://example.org/\nsecond-line", Result::Refused},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.url);
    std::vector<std::vector<std::string>> spawned;
    // Records each argument list and reports a successful start, so the test can tell a refusal
    // from a launch.
    UrlOpener opener([&](const std::vector<std::string>& argv) {
      spawned.push_back(argv);
      return true;
    });
    EXPECT_EQ(opener.open(c.url), c.result);
    if (c.result == Result::Opened) {
      ASSERT_EQ(spawned.size(), 1u);
      // The address has to arrive whole and unaltered as a single argument; even the upper-case
      // HTTP of the second case is kept.
      EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", c.url}));
    } else {
      EXPECT_TRUE(spawned.empty());
    }
  }
}

TEST(UrlOpener, OpenerThatCannotStartIsAFailure) {
  // The address itself is acceptable, so the result comes from the spawner's false and must differ
  // from Refused.
  UrlOpener opener([](const std::vector<std::string>&) { return false; });
  EXPECT_EQ(opener.open("https://example.org/"), Result::Failed);
}
