/*
 * Tests the check an address must pass before it is opened, and the page object that runs this
 * check, hands the address to an opener function and logs what went wrong. The opener here is a
 * lambda that records addresses and returns a result chosen by the test, so no browser starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/StorePage.h"

namespace bs::test {
namespace {

TEST(StorePage, OnlyPlainHttpsAddressesPassTheCheck) {
  struct Case {
    std::string address;
    const char* problem;  // "" when it may be opened
  };
  // The scheme is compared as written, so uppercase HTTPS is refused too. The last row adds 2100
  // letters to a 20-byte start, which passes the limit of 2048.
  const Case cases[] = {
      {"https://example.com/velmora", ""},
      {"https://example.com", ""},
      {"http://example.com/velmora", "not an https:// address"},
      {"file:///etc/passwd", "not an https:// address"},
      {"HTTPS://example.com", "not an https:// address"},
      {"https://", "it names no host"},
      {"https:///path", "it names no host"},
      {"https://example.com/a b", "a space or a control character"},
      {"https://example.com/\n", "a space or a control character"},
      {"https://example.com/\"; rm -rf ~", "a space or a control character"},
      {"https://example.com/" + std::string(2100, 'a'), "longer than 2048 bytes"},
  };
  for (const Case& c : cases) {
    std::string problem = StorePage::check(c.address);
    // Every string contains the empty text, so a search would pass whatever the problem was; an
    // address that may be opened needs equality.
    if (*c.problem == 0) {
      EXPECT_EQ(problem, "") << c.address;
    } else {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << c.address << ": " << problem;
    }
  }
}

TEST(StorePage, OpensThroughItsOpenerAndLogsAFailureWithoutStopping) {
  Log log;
  log.setEcho(false);
  std::vector<std::string> opened;
  // The opener captures this by reference: 0 counts as opened, and the later -1 as a failure.
  int result = 0;
  StorePage page(log, [&](const char* address) {
    opened.emplace_back(address);
    return result;
  });
  EXPECT_TRUE(page.open("https://example.com/velmora"));
  result = -1;
  EXPECT_FALSE(page.open("https://example.com/velmora"));
  EXPECT_TRUE(log.contains("store page https://example.com/velmora could not be opened"));
  EXPECT_FALSE(page.open("javascript:alert(1)"));
  EXPECT_EQ(opened.size(), 2u);  // the refused address never reached the opener
  // One error comes from the failed opener and one from the refused address.
  EXPECT_EQ(log.errorCount(), 2u);
}

TEST(StorePage, WithoutAWindowTheAddressIsOnlyLogged) {
  Log log;
  log.setEcho(false);
  EXPECT_FALSE(StorePage::loggedOnly(log).open("https://example.com/velmora"));
  EXPECT_TRUE(log.contains("store page https://example.com/velmora (not opened without a window)"));
  EXPECT_EQ(log.errorCount(), 0u);
}

}  // namespace
}  // namespace bs::test
