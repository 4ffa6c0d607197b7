#include "profile/Profile.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "ProfileTestSupport.h"
#include "platform/core/Random.h"
#include "profile/ProfileField.h"
#include "profile/ProfileText.h"

namespace bs {
namespace {

class ProfileTest : public ::testing::Test {
 protected:
  PlResObj& current() { return Profile::record(); }
  std::string storedText() { return profile_.store().getText(Profile::kKey).value_or("<absent>"); }
  void store(const std::string& text) { ASSERT_TRUE(profile_.store().setText(Profile::kKey, text)); }

  test::ConnectedProfile profile_;
};

// What the main menu does: create the key on the very first start, then fill the crew.
void startMainMenu() {
  if (Profile::stored()) {
    Profile::LoadProfile();
  } else {
    Profile::SaveProfile();
  }
  Profile::LoadProfile();
  Profile::fillCrewDefaults(Profile::record());
  Profile::SaveProfile();
}

// The text a first start stores, built from the field list: every number 0, the text
// empty, the vector zero, except the crew values the main menu fills (in their stored form).
std::string firstStartText(const std::map<std::string, std::string>& crew) {
  std::string text = "{";
  for (const ProfileField& field : ProfileField::all()) {
    if (text.size() > 1) text += ",";
    text += "\"" + std::string(field.name()) + "\":";
    if (auto filled = crew.find(field.name()); filled != crew.end()) {
      text += filled->second;
      continue;
    }
    switch (field.type()) {
      case ProfileField::Type::Int:
      case ProfileField::Type::Float: text += "0"; break;
      case ProfileField::Type::Text: text += "\"\""; break;
      case ProfileField::Type::Vector: text += "{\"x\":0,\"y\":0,\"z\":0}"; break;
    }
  }
  return text + "}";
}

TEST_F(ProfileTest, FirstRunStoresEveryKeyInDeclarationOrder) {
  EXPECT_FALSE(Profile::stored());
  startMainMenu();
  EXPECT_TRUE(Profile::stored());
  const std::string text = storedText();
  EXPECT_EQ(text, firstStartText({{"plControlSpeed", "10"}, {"plControlRotate", "4.5"}, {"plControlReload", "20"}}));
  // Written out where a slip in the list or in the number forms would show first.
  EXPECT_TRUE(text.starts_with(
      "{\"plControlSpeed\":10,\"plControlRotate\":4.5,\"plControlReload\":20,\"plObjCurrentTeam\":0,"))
      << text;
  EXPECT_NE(text.find(",\"plObjPosition\":{\"x\":0,\"y\":0,\"z\":0},\"plSumDay\":0,"), std::string::npos);
  EXPECT_NE(text.find(",\"plVolMusic\":0,\"plVolSound\":0,\"plLastSession\":\"\",\"plPremiaDay1\":0,"),
            std::string::npos);
  EXPECT_TRUE(text.ends_with(",\"plObjBildungPortLavel\":0,\"plObjBildungMayakLavel\":0}")) << text;
  EXPECT_EQ(profile_.log().errorCount(), 0u) << profile_.log().text();

  // A later start loads what is there and changes nothing.
  current().plObjResGold = 99;
  startMainMenu();
  EXPECT_EQ(current().plObjResGold, 0);
  EXPECT_EQ(current().plControlRotate, 4.5f);
}

TEST_F(ProfileTest, CrewDefaultsFillOnlyExactZeros) {
  struct Case {
    float speed, rotate, reload;
    float expectedSpeed, expectedRotate, expectedReload;
    bool changed;
  };
  const Case cases[] = {
      {0, 0, 0, 10, 4.5f, 20, true},
      {0, 5.0f, 18, 10, 5.0f, 18, true},  // only the speed was missing
      {11, 0, 17, 11, 4.5f, 17, true},
      {13, 5.9f, 15, 13, 5.9f, 15, false},
      {0.001f, -1, 1e-30f, 0.001f, -1, 1e-30f, false},
  };
  for (const Case& c : cases) {
    PlResObj record;
    record.plControlSpeed = c.speed;
    record.plControlRotate = c.rotate;
    record.plControlReload = c.reload;
    record.plObjResGold = 7;
    EXPECT_EQ(Profile::fillCrewDefaults(record), c.changed) << c.speed << " " << c.rotate << " " << c.reload;
    EXPECT_EQ(record.plControlSpeed, c.expectedSpeed);
    EXPECT_EQ(record.plControlRotate, c.expectedRotate);
    EXPECT_EQ(record.plControlReload, c.expectedReload);
    EXPECT_EQ(record.plObjResGold, 7);
  }
}

TEST_F(ProfileTest, ValuesAreTakenByKeyAndUnknownKeysIgnored) {
  // An older profile: no plSumDayAll, keys in another order, keys this record does not have.
  store("{\"plObjResGold\":15,\"plUnknownField\":[1,{\"deep\":true}],\"plControlRotate\":4.5,"
        "\"plObjPosition\":{\"x\":1.5,\"w\":9},\"plLastSession\":\"2026-01-01T00:00:00Z\",\"plSumDay\":10.0}");
  current().plSumDayAll = 42;
  Profile::LoadProfile();
  EXPECT_EQ(profile_.log().errorCount(), 0u) << profile_.log().text();
  EXPECT_EQ(current().plObjResGold, 15);
  EXPECT_EQ(current().plControlRotate, 4.5f);
  EXPECT_EQ(current().plSumDayAll, 0);
  EXPECT_EQ(current().plSumDay, 10);
  EXPECT_EQ(current().plObjPosition, Vector3(1.5f, 0, 0));
  EXPECT_EQ(current().plLastSession, "2026-01-01T00:00:00Z");

  // Saving writes the whole record: every key, and no unknown ones.
  Profile::SaveProfile();
  EXPECT_EQ(storedText().find("plUnknownField"), std::string::npos);
  EXPECT_NE(storedText().find("\"plSumDayAll\":0"), std::string::npos);
}

TEST_F(ProfileTest, FloatsAndIntegersRoundTripExactly) {
  struct Case {
    float value;
    const char* text;  // how it is written; null when only the round trip matters
  };
  const Case cases[] = {
      {0.1f, "0.1"},
      {4.5f, "4.5"},
      {10.0f, "10"},
      {-20.0f, "-20"},
      {-0.0f, "-0.0"},
      {1.0f / 3.0f, "0.33333334"},
      {FLT_MAX, "3.4028235e+38"},
      {-FLT_MAX, "-3.4028235e+38"},
      {FLT_MIN, nullptr},
      {FLT_TRUE_MIN, nullptr},
      {16777217.0f, nullptr},
      {7.038531e-26f, nullptr},  // its shortest digits read back wrongly through a double
      {-7.038531e-26f, nullptr},
  };
  for (const Case& c : cases) {
    current() = PlResObj();
    current().plControlSpeed = c.value;
    current().plVolSound = -c.value;
    current().plObjPosition = Vector3(c.value, c.value * 0.5f, -c.value);
    current().plObjResGold = INT_MAX;
    current().plObjResFerm = INT_MIN;
    PlResObj saved = current();
    ASSERT_TRUE(Profile::SaveProfile());
    if (c.text) {
      EXPECT_NE(storedText().find(std::string("\"plControlSpeed\":") + c.text + ","), std::string::npos)
          << storedText();
    }
    current() = PlResObj();
    Profile::LoadProfile();
    EXPECT_TRUE(test::sameBits(current(), saved)) << c.value << " stored as " << storedText().substr(0, 60);
  }
  EXPECT_EQ(profile_.log().errorCount(), 0u) << profile_.log().text();
}

TEST_F(ProfileTest, UnusableStoredTextGivesNewRecordAndIsQuarantined) {
  struct Case {
    const char* what;
    std::string text;
    const char* logged;  // what the one error line must name
  };
  const Case cases[] = {
      {"not JSON", "{\"plObjResGold\":15", "not valid JSON"},
      {"empty", "", "not valid JSON"},
      {"an array", "[1,2,3]", "expected a JSON object, found an array"},
      {"a string", "\"plObjResGold\"", "expected a JSON object, found a string"},
      {"null", "null", "expected a JSON object, found null"},
      {"int as text", "{\"plObjResGold\":\"15\"}", "plObjResGold: expected a 32-bit integer, found a string"},
      {"int as boolean", "{\"plObjResGold\":true}", "plObjResGold: expected a 32-bit integer, found a boolean"},
      {"int above 32 bits", "{\"plSumDayAll\":2147483648}", "plSumDayAll: expected a 32-bit integer, found 2147483648"},
      {"int below 32 bits", "{\"plSumDayAll\":-2147483649}", "plSumDayAll: expected a 32-bit integer"},
      {"int with fraction", "{\"plObjResMine\":1.5}", "plObjResMine: expected a 32-bit integer, found 1.5"},
      {"float as text", "{\"plControlSpeed\":\"fast\"}", "plControlSpeed: expected a number"},
      {"float beyond range", "{\"plVolMusic\":1e39}", "plVolMusic: expected a number within the 32-bit float range"},
      {"text as number", "{\"plLastSession\":5}", "plLastSession: expected a string, found 5"},
      {"vector as array", "{\"plObjPosition\":[1,2,3]}", "plObjPosition: expected an object"},
      {"vector part as text", "{\"plObjPosition\":{\"x\":0,\"y\":\"up\"}}", "plObjPosition.y: expected a number"},
      {"nested 10000 deep", std::string(10000, '[') + std::string(10000, ']'), "nested more than 64 levels"},
      {"50 MB", "{\"plLastSession\":\"" + std::string(50u << 20, 'a') + "\"}", "more than the limit"},
  };
  std::size_t errors = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store(c.text);
    current().plObjResGold = 123;
    Profile::LoadProfile();
    EXPECT_TRUE(test::sameBits(current(), PlResObj()));
    EXPECT_EQ(profile_.log().errorCount(), ++errors);
    const std::string& line = profile_.log().lines().back().text;
    EXPECT_NE(line.find(c.logged), std::string::npos) << line.substr(0, 200);
    EXPECT_NE(line.find("\"ResourceOne\""), std::string::npos) << line.substr(0, 200);
    EXPECT_NE(line.find("kept in quarantine"), std::string::npos) << line.substr(0, 200);

    auto kept = profile_.store().quarantined();
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back().key, "ResourceOne");
    EXPECT_TRUE(kept.back().text == c.text) << "the bad text was not kept whole";
    EXPECT_NE(kept.back().reason.find(c.logged), std::string::npos) << kept.back().reason.substr(0, 200);
  }
  EXPECT_EQ(profile_.store().quarantined().size(), std::size(cases));

  // The game goes on: the next save replaces the bad text, which stays in quarantine.
  current().plObjResGold = 5;
  EXPECT_TRUE(Profile::SaveProfile());
  Profile::LoadProfile();
  EXPECT_EQ(current().plObjResGold, 5);
}

TEST_F(ProfileTest, LoadingTheSameBadTextAgainKeepsOneCopy) {
  store("{oops");
  Profile::LoadProfile();
  Profile::LoadProfile();
  EXPECT_EQ(profile_.store().quarantined().size(), 1u);
  EXPECT_EQ(profile_.log().errorCount(), 2u);
}

TEST_F(ProfileTest, NonFiniteFloatIsSavedAsZeroWithAnError) {
  current().plVolMusic = std::nanf("");
  current().plObjPosition.z = INFINITY;
  current().plObjResGold = 3;
  ASSERT_TRUE(Profile::SaveProfile());
  EXPECT_EQ(profile_.log().errorCount(), 2u);
  EXPECT_TRUE(profile_.log().contains("plVolMusic is not a finite number"));
  EXPECT_TRUE(profile_.log().contains("plObjPosition.z is not a finite number"));
  Profile::LoadProfile();
  EXPECT_EQ(profile_.log().errorCount(), 2u) << "the saved text must read back";
  EXPECT_EQ(current().plVolMusic, 0.0f);
  EXPECT_EQ(current().plObjResGold, 3);
}

// Two component classes, each with its class-wide reference, as the game declares them.
struct MenuLike {
  static inline PlResObj& plresobj = Profile::record();
  static void claimReward() {
    Profile::LoadProfile();
    plresobj.plObjResGold += 5;
    Profile::SaveProfile();
  }
};
struct LevelLike {
  static inline PlResObj& plresobj = Profile::record();
  static void completeDay() {
    plresobj.plSumDay += 1;  // works on the record as last loaded, as some operations do
    Profile::SaveProfile();
  }
};

TEST_F(ProfileTest, UsersOfTheClassWideRecordKeepEachOthersChanges) {
  EXPECT_EQ(&MenuLike::plresobj, &LevelLike::plresobj);
  Profile::SaveProfile();
  Profile::LoadProfile();
  MenuLike::claimReward();
  LevelLike::completeDay();
  MenuLike::claimReward();
  PlResObj stored = Profile::readStored();
  EXPECT_EQ(stored.plObjResGold, 10);
  EXPECT_EQ(stored.plSumDay, 1);
}

TEST_F(ProfileTest, ReadStoredLeavesTheCurrentRecordAlone) {
  current().plObjResGold = 8;
  Profile::SaveProfile();
  current().plObjResGold = 9;  // not saved
  EXPECT_EQ(Profile::readStored().plObjResGold, 8);
  EXPECT_EQ(current().plObjResGold, 9);
  Profile::LoadProfile();
  EXPECT_EQ(current().plObjResGold, 8);
}

TEST_F(ProfileTest, DisconnectedProfileLogsAndStartsNew) {
  Log log;
  log.setEcho(false);
  Profile::connect(nullptr, &log);
  current().plObjResGold = 4;
  EXPECT_FALSE(Profile::SaveProfile());
  EXPECT_FALSE(Profile::stored());
  Profile::LoadProfile();
  EXPECT_EQ(current().plObjResGold, 0);
  EXPECT_EQ(log.errorCount(), 2u);
}

// Random valid records of every kind of value come back unchanged.
TEST_F(ProfileTest, RandomRecordsSurviveSaveAndLoad) {
  Random random(20260101);
  const std::string pieces[] = {"a", "Z", "7", " ", "\"", "\\", "/", "\n", "\t", std::string(1, '\x01'), "é",
                                "Ж", "€", "🚢", "{", "}", ":", ","};
  auto randomInt = [&] {
    // Whole range, with the limits and small numbers more often than chance would give.
    switch (random.range(0, 4)) {
      case 0: return random.range(0, 2) ? INT_MAX : INT_MIN;
      case 1: return random.range(-100, 100);
      default: return static_cast<int>((static_cast<unsigned>(random.range(0, 1 << 16)) << 16) |
                                       static_cast<unsigned>(random.range(0, 1 << 16)));
    }
  };
  auto randomFloat = [&] {
    for (;;) {
      std::uint32_t bits = (static_cast<std::uint32_t>(random.range(0, 1 << 16)) << 16) |
                           static_cast<std::uint32_t>(random.range(0, 1 << 16));
      float value;
      std::memcpy(&value, &bits, sizeof value);
      if (std::isfinite(value)) return value;
    }
  };
  for (int round = 0; round < 200; ++round) {
    PlResObj record;
    for (const ProfileField& field : ProfileField::all()) {
      std::visit(
          [&](auto member) {
            using Member = decltype(member);
            if constexpr (std::is_same_v<Member, int PlResObj::*>) {
              record.*member = randomInt();
            } else if constexpr (std::is_same_v<Member, float PlResObj::*>) {
              record.*member = randomFloat();
            } else if constexpr (std::is_same_v<Member, std::string PlResObj::*>) {
              int length = random.range(0, 12);
              for (int i = 0; i < length; ++i) (record.*member) += pieces[random.range(0, static_cast<int>(std::size(pieces)))];
            } else {
              record.*member = Vector3(randomFloat(), randomFloat(), randomFloat());
            }
          },
          field.member());
    }
    current() = record;
    ASSERT_TRUE(Profile::SaveProfile());
    current() = PlResObj();
    Profile::LoadProfile();
    ASSERT_TRUE(test::sameBits(current(), record)) << "round " << round << ": " << storedText();
  }
  EXPECT_EQ(profile_.log().errorCount(), 0u) << profile_.log().text();
}

}  // namespace
}  // namespace bs
