/*
 * Checks how the player's record goes to the preference store as one JSON text and comes back.
 * Profile keeps one current record for the whole program: code changes it in place, SaveProfile
 * writes it whole and LoadProfile fills it from what is stored. The tests either go through these
 * calls or put raw text under the key and load it. They then look at the record, at the log's
 * error count and at the quarantine, where text that could not be fully read is kept.
 */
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
#include "platform/core/Utf8Text.h"
#include "profile/ProfileField.h"
#include "profile/ProfileText.h"
#include "support/StoreWriteLock.h"

namespace bs {
namespace {

// The record behind current() is program-wide, not the fixture's own, so a test assigns PlResObj()
// to it where old values would hide a load that did nothing.
class ProfileTest : public ::testing::Test {
 protected:
  PlResObj& current() { return Profile::record(); }
  // The <absent> tells a missing key from an empty stored text, which is a case of its own below.
  std::string storedText() { return profile_.store().getText(Profile::kKey).value_or("<absent>"); }
  // Goes past SaveProfile, so text the game would not write can be stored. A failed ASSERT leaves
  // this helper, not the calling test.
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
  // The filling works on the record in memory; without the save after it the next load would bring
  // the zeros back.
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

// Only a value equal to 0 counts as missing: 0.001, -1 and 1e-30 stay. Each of the three is filled
// by itself, and the result is true if at least one was, so 13, 5.9 and 15 give false.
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
  // This must not survive: a key missing from the text gives the new record's 0, not the value
  // held before the load.
  current().plSumDayAll = 42;
  Profile::LoadProfile();
  EXPECT_EQ(profile_.log().errorCount(), 0u) << profile_.log().text();
  EXPECT_EQ(current().plObjResGold, 15);
  EXPECT_EQ(current().plControlRotate, 4.5f);
  EXPECT_EQ(current().plSumDayAll, 0);
  // 10.0 is taken for an int because it is whole; 1.5 is refused in a test below. In the vector,
  // missing parts are 0 and the unknown w is ignored.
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
  // 16777217 is 2^24 + 1, which a float cannot hold, so that literal is already 16777216. Negative
  // zero is written with its sign, so that it comes back as negative zero.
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
      // The comma is part of the search, so that 0.1 does not match a longer form such as
      // 0.10000000149.
      EXPECT_NE(storedText().find(std::string("\"plControlSpeed\":") + c.text + ","), std::string::npos)
          << storedText();
    }
    // Wiped before the load, so the values can come only from the stored text. They are compared
    // by bits because == takes 0.0 and -0.0 as equal.
    current() = PlResObj();
    Profile::LoadProfile();
    EXPECT_TRUE(test::sameBits(current(), saved)) << c.value << " stored as " << storedText().substr(0, 60);
  }
  EXPECT_EQ(profile_.log().errorCount(), 0u) << profile_.log().text();
}

// Text that is not one JSON object cannot give any field: a new record, the text kept.
TEST_F(ProfileTest, UnreadableStoredTextGivesNewRecordAndIsQuarantined) {
  struct Case {
    const char* what;
    std::string text;
    const char* logged;  // what the one error line must name
  };
  // The NUL case gives its length because a string built from the literal alone would end at the
  // NUL. The first object has 19 bytes, so the NUL is at offset 19; with it and the 17 bytes of
  // the second object that makes 37.
  const Case cases[] = {
      {"not JSON", "{\"plObjResGold\":15", "not valid JSON"},
      {"empty", "", "not valid JSON"},
      {"an array", "[1,2,3]", "expected a JSON object, found an array"},
      {"a string", "\"plObjResGold\"", "expected a JSON object, found a string"},
      {"null", "null", "expected a JSON object, found null"},
      {"text after the object", "{\"plObjResGold\":15} {\"plObjResGold\":16}", "not valid JSON"},
      // The parser would stop at the NUL and the rest would be lost at the next save.
      {"text after a NUL", std::string("{\"plObjResGold\":15}\0{\"plSumDayAll\":3}", 37), "a NUL byte at offset 19"},
      {"bytes that are not UTF-8", "{\"plLastSession\":\"\xff\x1b\"}", "ill-formed UTF-8 byte; last read: '\\\"\\xff'"},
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
    // The byte \xff from the stored text has to be escaped in the message, or the log line itself
    // would be ill-formed.
    EXPECT_TRUE(Utf8Text::valid(line)) << "the text's own bytes reached the log raw";
    EXPECT_NE(line.find("\"ResourceOne\""), std::string::npos) << line.substr(0, 200);
    EXPECT_NE(line.find("starting from a new record"), std::string::npos) << line.substr(0, 200);
    EXPECT_NE(line.find("kept in quarantine"), std::string::npos) << line.substr(0, 200);

    auto kept = profile_.store().quarantined();
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back().key, "ResourceOne");
    // With == inside EXPECT_TRUE a failure prints just the message; EXPECT_EQ would print both
    // texts, up to 50 MB each.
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

// One value that cannot be read costs only its own field: the profile is never reset whole.
TEST_F(ProfileTest, AnUnreadableFieldTakesItsNewValueAndEveryOtherFieldLoads) {
  struct Case {
    const char* field;
    const char* value;
    const char* logged;
  };
  const Case cases[] = {
      {"plObjResGold", "\"15\"", "plObjResGold: expected a 32-bit integer, found a string"},
      {"plObjResGold", "true", "plObjResGold: expected a 32-bit integer, found a boolean"},
      {"plSumDayAll", "2147483648", "plSumDayAll: expected a 32-bit integer, found 2147483648"},
      {"plSumDayAll", "-2147483649", "plSumDayAll: expected a 32-bit integer"},
      {"plObjResMine", "1.5", "plObjResMine: expected a 32-bit integer, found 1.5"},
      {"plObjResMine", "1e300", "plObjResMine: expected a 32-bit integer"},
      {"plControlSpeed", "\"fast\"", "plControlSpeed: expected a number"},
      {"plVolMusic", "1e39", "plVolMusic: expected a number within the 32-bit float range"},
      {"plVolMusic", "-1e309", "plVolMusic: expected a number"},
      {"plLastSession", "5", "plLastSession: expected a string, found 5"},
      {"plObjPosition", "[1,2,3]", "plObjPosition: expected an object"},
      {"plObjPosition", "{\"x\":0,\"y\":\"up\"}", "plObjPosition.y: expected a number"},
  };
  PlResObj played;
  played.plObjResGold = 40;
  played.plSumDayAll = 11;
  played.plObjResMine = 7;
  played.plControlSpeed = 12.5f;
  played.plVolMusic = -6;
  played.plLastSession = "2026-01-01T00:00:00Z";
  played.plObjPosition = Vector3(1, 2, 3);
  played.plObjBildungMayakLavel = 1;
  current() = played;
  ASSERT_TRUE(Profile::SaveProfile());
  const std::string good = storedText();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value);
    // The played profile with that one value spoiled.
    std::string key = std::string("\"") + c.field + "\":";
    // The value starts at "at", just after the colon, and "end" is the first character behind it.
    // For most fields that is the next comma or brace; a vector has commas inside, so its own
    // closing brace is looked for. In "plObjResGold":40, the 40 is cut out and the comma stays.
    std::size_t at = good.find(key) + key.size();
    std::size_t end = c.field == std::string("plObjPosition") ? good.find('}', at) + 1 : good.find_first_of(",}", at);
    std::string bad = good.substr(0, at) + c.value + good.substr(end);
    store(bad);
    profile_.log().clear();
    Profile::LoadProfile();
    Profile::LoadProfile();  // the game loads many times a start: still one line

    PlResObj expected = played;
    // The spoiled field gets a new record's value by way of its text form, and the rest stays as
    // played. A vector with one bad part is thus expected to be zero as a whole, not a mix of old
    // and new parts.
    ProfileField::find(c.field)->write(expected, ProfileField::find(c.field)->read(PlResObj()));
    EXPECT_TRUE(test::sameBits(current(), expected)) << storedText();
    ASSERT_EQ(profile_.log().errorCount(), 1u) << profile_.log().text();
    const std::string& line = profile_.log().lines().back().text;
    EXPECT_NE(line.find(c.logged), std::string::npos) << line;
    EXPECT_NE(line.find("every other field is loaded"), std::string::npos) << line;
    EXPECT_NE(line.find("kept in quarantine"), std::string::npos) << line;
    EXPECT_EQ(profile_.store().quarantined().back().text, bad);
  }

  // Two bad fields: both named on the one line, both new, the rest loaded.
  std::string twoBad = good;
  // 17 and 16 are the lengths of the replaced key with its value: 14 characters of quoted name,
  // the colon and two digits make 17.
  twoBad.replace(twoBad.find("\"plObjResGold\":40"), 17, "\"plObjResGold\":null");
  twoBad.replace(twoBad.find("\"plSumDayAll\":11"), 16, "\"plSumDayAll\":[]");
  store(twoBad);
  profile_.log().clear();
  Profile::LoadProfile();
  EXPECT_EQ(current().plObjResGold, 0);
  EXPECT_EQ(current().plSumDayAll, 0);
  EXPECT_EQ(current().plObjResMine, 7);
  ASSERT_EQ(profile_.log().errorCount(), 1u);
  EXPECT_NE(profile_.log().lines().back().text.find("plSumDayAll: expected a 32-bit integer, found an array; "
                                                    "plObjResGold: expected a 32-bit integer, found null"),
            std::string::npos)
      << profile_.log().text();
}

// Found by fuzzing: the empty text, first of all, went unreported and unkept.
TEST_F(ProfileTest, AnEmptyStoredTextIsReportedAndKeptToo) {
  // Here the empty text is the first one loaded, so no earlier error can be mistaken for its own;
  // in the table above it comes second.
  store("");
  Profile::LoadProfile();
  EXPECT_EQ(profile_.store().quarantined().size(), 1u);
  EXPECT_EQ(profile_.log().errorCount(), 1u) << profile_.log().text();
}

TEST_F(ProfileTest, LoadingTheSameBadTextAgainKeepsOneCopyAndOneLine) {
  store("{oops");
  Profile::LoadProfile();
  Profile::LoadProfile();
  EXPECT_EQ(profile_.store().quarantined().size(), 1u);
  EXPECT_EQ(profile_.log().errorCount(), 1u) << profile_.log().text();
}

// A save the store cannot take now (another program holding it) is the current record all
// the same: the day's change survives the next load and reaches the file later.
TEST_F(ProfileTest, ASaveTheStoreRefusesIsSeenByLaterLoadsAndWrittenLater) {
  current().plSumDayAll = 9;
  ASSERT_TRUE(Profile::SaveProfile());
  // No waiting for the lock, so the saves below fail at once.
  profile_.store().setWait(0);
  {
    test::StoreWriteLock other(profile_.folder());
    ASSERT_TRUE(other.held());
    for (int day = 10; day <= 11; ++day) {
      // Each day starts with a load, which has to give the record of the last save even if it was
      // refused: 9, then 10. If it went back to the file's 9, the second day would end at 10
      // again.
      Profile::LoadProfile();
      current().plSumDayAll += 1;
      EXPECT_FALSE(Profile::SaveProfile());
    }
    Profile::LoadProfile();
    EXPECT_EQ(current().plSumDayAll, 11);
    EXPECT_EQ(Profile::readStored().plSumDayAll, 11);
  }
  // The lock ended with the scope above, so the retry can write. With the store then opened anew,
  // the 11 has to come from the file.
  EXPECT_TRUE(profile_.store().retryUnsaved());
  profile_.reopen();
  Profile::LoadProfile();
  EXPECT_EQ(current().plSumDayAll, 11);
}

// JSON has no form for NaN or infinity, so the save puts 0 in their place and still succeeds. Each
// such value gives its own error, a vector part named along with its field.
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
  // Bound once, during static initialization, and used for the whole run. That works because
  // record() returns one lasting object and loading fills that object instead of replacing it.
  static inline PlResObj& plresobj = Profile::record();
  static void claimReward() {
    // Loading first takes in what others have saved, but drops unsaved changes in the record.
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

// Gold goes to 5, the day to 1, then gold to 10. If each class had its own copy, completeDay would
// save its old gold of 0 and the end would be 5.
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

// The record readStored returns is a separate one: it has the saved 8 while 9 is still in memory.
// LoadProfile is what throws the 9 away.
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
  // Without a store a save fails, no profile counts as stored, and a load still resets the record,
  // so the 4 is gone. Two of these three calls log an error.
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
  // The fixed seed gives the same records on each run, so a failing round can be repeated.
  Random random(20260101);
  const std::string pieces[] = {"a", "Z", "7", " ", "\"", "\\", "/", "\n", "\t", std::string(1, '\x01'), "é",
                                "Ж", "€", "🚢", "{", "}", ":", ","};
  // The upper bound of range is left out, as the index into pieces below needs. One draw in four
  // gives a limit, one in four a number from -100 to 99, and the other half join two 16-bit halves
  // into a 32-bit pattern.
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
    // Tiny values and -0.0 may come up too. NaN and infinity, about one pattern in 256, are drawn
    // again, because a save would turn them into 0.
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
      // The pointer type held by the variant picks the generator, and what is left for the last
      // branch is the vector. A new field in the table is covered without a change here, as long
      // as it has one of these four types.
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
