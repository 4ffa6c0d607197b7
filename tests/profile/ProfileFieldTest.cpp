/*
 * Checks the table that gives each profile field a name, a type and a text form. A field is looked
 * up by name with find; write parses text into a record and returns an error message, empty on
 * success, and read turns the value back into text. The stored profile follows this table's order,
 * so the table's size and both ends are pinned here.
 */
#include "profile/ProfileField.h"

#include <set>

#include <gtest/gtest.h>

namespace bs {
namespace {

// Comparing addresses shows that find gives back the table's own entry. Names are case-sensitive,
// and an unknown or empty one gives null. Adding a field changes the 63.
TEST(ProfileField, TableHasEveryFieldOnceWithItsType) {
  std::set<std::string> names;
  for (const ProfileField& field : ProfileField::all()) {
    EXPECT_TRUE(names.insert(field.name()).second) << field.name();
    EXPECT_EQ(ProfileField::find(field.name()), &field);
  }
  EXPECT_EQ(names.size(), 63u);
  EXPECT_EQ(ProfileField::all().front().name(), std::string("plControlSpeed"));
  EXPECT_EQ(ProfileField::all().back().name(), std::string("plObjBildungMayakLavel"));
  EXPECT_EQ(ProfileField::find("plControlReload")->type(), ProfileField::Type::Float);
  EXPECT_EQ(ProfileField::find("plObjPosition")->type(), ProfileField::Type::Vector);
  EXPECT_EQ(ProfileField::find("plLastSession")->type(), ProfileField::Type::Text);
  EXPECT_EQ(ProfileField::find("plPremiaDay7")->type(), ProfileField::Type::Int);
  EXPECT_EQ(ProfileField::find("plobjresgold"), nullptr);
  EXPECT_EQ(ProfileField::find(""), nullptr);
}

// What is read back is the value's own form, not the text written: outer blanks go, -1e1 becomes
// -10, and a vector takes brackets and commas whichever way it was given.
TEST(ProfileField, WritesAndReadsValuesAsText) {
  struct Case {
    const char* field;
    const char* written;
    const char* read;
  };
  const Case cases[] = {
      {"plObjResGold", "15", "15"},
      {"plObjResGold", " -2147483648 ", "-2147483648"},
      {"plControlRotate", "4.5", "4.5"},
      {"plControlReload", "20", "20"},
      {"plVolMusic", "-1e1", "-10"},
      {"plLastSession", "2026-01-01T00:00:00Z", "2026-01-01T00:00:00Z"},
      {"plLastSession", "", ""},
      {"plObjPosition", "1 2.5 -3", "(1, 2.5, -3)"},
      {"plObjPosition", "(1, 2.5, -3)", "(1, 2.5, -3)"},
  };
  for (const Case& c : cases) {
    PlResObj record;
    const ProfileField* field = ProfileField::find(c.field);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->write(record, c.written), "") << c.field << " " << c.written;
    EXPECT_EQ(field->read(record), c.read) << c.field;
  }
}

// 2147483648 is one above the largest int and 1e39 is beyond the largest float, about 3.4e38; both
// are refused, not clamped.
TEST(ProfileField, RefusedTextNamesTheFieldAndLeavesTheRecord) {
  struct Case {
    const char* field;
    const char* written;
    const char* expected;
  };
  const Case cases[] = {
      {"plObjResGold", "ten", "a 32-bit integer"},
      {"plObjResGold", "2147483648", "a 32-bit integer"},
      {"plObjResGold", "1.5", "a 32-bit integer"},
      {"plObjResGold", "", "a 32-bit integer"},
      {"plControlSpeed", "nan", "a finite 32-bit number"},
      {"plControlSpeed", "inf", "a finite 32-bit number"},
      {"plControlSpeed", "1e39", "a finite 32-bit number"},
      {"plControlSpeed", "4.5x", "a finite 32-bit number"},
      {"plObjPosition", "1 2", "three numbers"},
      {"plObjPosition", "1 2 3 4", "three numbers"},
      {"plObjPosition", "1 two 3", "three numbers"},
  };
  for (const Case& c : cases) {
    PlResObj record;
    // Non-zero start values, so a refused write that reset the gold or the speed to 0 would show
    // in the comparison below.
    record.plObjResGold = 7;
    record.plControlSpeed = 10;
    const ProfileField* field = ProfileField::find(c.field);
    ASSERT_NE(field, nullptr);
    std::string error = field->write(record, c.written);
    EXPECT_NE(error.find(c.field), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    EXPECT_TRUE(record == [] {
      PlResObj unchanged;
      unchanged.plObjResGold = 7;
      unchanged.plControlSpeed = 10;
      return unchanged;
    }()) << c.field << " " << c.written;
  }
}

}  // namespace
}  // namespace bs
