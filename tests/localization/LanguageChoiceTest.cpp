/*
 * Checks the path from a machine's settings to a language code that can be loaded. A device
 * language is read from a command line value or from environment variables, mapped to ru_RU or
 * en_US, and a code without a language file is replaced by en_US. Each step is tested alone with
 * strings given in the test, so the results do not depend on the machine's own locale.
 */
#include "localization/LanguageChoice.h"

#include <map>

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace bs {
namespace {

TEST(LanguageChoice, FirstStartFollowsTheDeviceLanguage) {
  // Case is ignored ("BE") and anything after the language part is dropped. The language part must
  // match whole: "rum" and "russian" begin with "ru" but still give en_US.
  const std::pair<const char*, const char*> cases[] = {
      {"ru", "ru_RU"},          {"ru_RU", "ru_RU"},    {"ru_RU.UTF-8", "ru_RU"}, {"uk", "ru_RU"},
      {"uk_UA.UTF-8", "ru_RU"}, {"be_BY@latin", "ru_RU"}, {"BE", "ru_RU"},      {"de", "en_US"},
      {"de_DE.UTF-8", "en_US"}, {"en", "en_US"},       {"en_US", "en_US"},       {"", "en_US"},
      {"C", "en_US"},           {"POSIX", "en_US"},    {"rum", "en_US"},         {"russian", "en_US"},
  };
  for (const auto& [device, code] : cases) EXPECT_EQ(LanguageChoice::firstStartCode(device), code) << device;
}

TEST(LanguageChoice, DeviceLanguageFromCommandLineThenLocale) {
  std::map<std::string, std::string> values;
  // Returning nullopt for an absent name keeps "not set" apart from "set to an empty text", which
  // the LC_ALL step below relies on.
  LanguageChoice::Environment environment = [&](const char* name) -> std::optional<std::string> {
    auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional(found->second);
  };
  EXPECT_EQ(LanguageChoice::deviceLanguage(std::nullopt, environment), "");
  values["LANG"] = "de_DE.UTF-8";
  EXPECT_EQ(LanguageChoice::deviceLanguage(std::nullopt, environment), "de_DE.UTF-8");
  values["LC_MESSAGES"] = "uk_UA.UTF-8";
  EXPECT_EQ(LanguageChoice::deviceLanguage(std::nullopt, environment), "uk_UA.UTF-8");
  values["LC_ALL"] = "";  // set but empty: skipped
  EXPECT_EQ(LanguageChoice::deviceLanguage(std::nullopt, environment), "uk_UA.UTF-8");
  // The values pile up, so each step proves a rank: LC_ALL beats LC_MESSAGES, which beats LANG,
  // and a command line value beats all three.
  values["LC_ALL"] = "be_BY";
  EXPECT_EQ(LanguageChoice::deviceLanguage(std::nullopt, environment), "be_BY");
  EXPECT_EQ(LanguageChoice::deviceLanguage(std::string("en_US"), environment), "en_US");
}

TEST(LanguageChoice, OnlyKnownCodesAreLoadable) {
  Log log;
  log.setEcho(false);
  EXPECT_EQ(LanguageChoice::loadableCode("ru_RU", log), "ru_RU");
  EXPECT_EQ(LanguageChoice::loadableCode("en_US", log), "en_US");
  EXPECT_EQ(log.errorCount(), 0u);
  // Matching is exact, down to case and a trailing space. The explicit length 7 keeps the zero
  // byte and the "x" after it; built from the bare literal, the string would end at the zero byte
  // and equal "ru_RU".
  const std::string refused[] = {"../x", "ru_RU/../../secret", "de_DE", "ru_ru", "ru_RU ", "/etc/passwd",
                                 std::string("ru_RU\0x", 7), ""};
  for (const std::string& code : refused) {
    EXPECT_EQ(LanguageChoice::loadableCode(code, log), "en_US") << code;
  }
  // One error for each refused code, the empty one included.
  EXPECT_EQ(log.errorCount(), std::size(refused));
  EXPECT_TRUE(log.contains("\"../x\" has no language file; loading en_US"));
}

}  // namespace
}  // namespace bs
