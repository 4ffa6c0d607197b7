/*
 * Checks that what a component type declares about its fields, such as unit, range, required or
 * read-only, is enforced when a scene loads and when a field is set directly, and is worded
 * correctly in messages. A fixture registers one sample type with an engine, writes a small scene
 * to a test folder and loads it, so a refusal comes back as text holding the file, JSON path,
 * value and range. Further tests without the fixture cover the summary text, declarations refused
 * at registration, and the range arithmetic.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/store/AssetFolder.h"
#include "support/TestAssets.h"

namespace bs::test {
namespace {

using ::testing::HasSubstr;

// A component with a declared range on each kind of field a range applies to.
class Gauge : public Component {
 public:
  int crew = 3;
  float period = 2.0f;
  float share = 0.5f;
  std::vector<int> levels = {1, 2};
  std::string label = "gauge";
  // This default lies outside the declared range of above 0, so the required entry in the scene
  // has to replace it.
  float radius = 0.0f;

  static void registerType(TypeRegistry& types) {
    types.add<Gauge>("Gauge")
        .field("crew", &Gauge::crew, {"sailors aboard", "count", between(0, 12)})
        .field("period", &Gauge::period, {"time of one turn", "s", above(0)})
        .field("share", &Gauge::share, {"part of the hull shown", "fraction", between(0, 1)})
        .field("levels", &Gauge::levels, {"levels it appears in", "", between(1, 7)})
        .field("label", &Gauge::label, "text shown over it")
        .required("radius", &Gauge::radius, {"size of the dial", "units", above(0)})
        .state("turns", &Gauge::turns_, {"turns made since it started", "count"});
  }
  int turns() const { return turns_; }

 private:
  // Nothing here changes this, so reading it through the registry gives 0.
  int turns_ = 0;
};

class FieldDocTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.log().setEcho(false);
    Gauge::registerType(engine.types());
    // The engine is handed this member's address, so the folder is filled in first and must stay
    // alive while scenes load.
    folder = AssetFolder(assets.root());
    engine.setAssets(&folder);
  }
  // Returns the failure message, or no value when the scene loaded. The text is spliced in
  // straight after the radius, so it must be empty or start with a comma. The radius is always
  // supplied so that a failure comes from the field under test.
  std::optional<std::string> load(const std::string& fields) {
    assets.write("scenes/case.json", R"({"name": "Case", "objects": [{"name": "Dial", "components": [
        {"type": "Gauge", "radius": 1)" + fields +
                                         "}]}]}");
    return engine.loadSceneNow("case");
  }
  Engine engine;
  TestAssets assets;
  AssetFolder folder;
};

TEST_F(FieldDocTest, ValuesOutsideTheDeclaredRangeFailTheLoadNamingFilePathValueAndRange) {
  struct Case {
    const char* fields;
    const char* message;
  };
  // Entries in a list are counted from zero: in [1, 8] entry 0 passes and entry 1 is refused
  // because 8 is above 7.
  const Case cases[] = {
      {R"(, "crew": 13)", "/objects/0/components/0/crew: 13 is out of range: expected 0 to 12 count"},
      {R"(, "crew": -1)", "/objects/0/components/0/crew: -1 is out of range: expected 0 to 12 count"},
      {R"(, "period": 0)", "/objects/0/components/0/period: 0 is out of range: expected above 0 s"},
      {R"(, "period": -2.5)", "/objects/0/components/0/period: -2.5 is out of range: expected above 0 s"},
      {R"(, "share": 1.01)", "/objects/0/components/0/share: 1.01 is out of range: expected 0 to 1 fraction"},
      {R"(, "levels": [1, 8])", "/objects/0/components/0/levels: entry 1: 8 is out of range: expected 1 to 7"},
      {R"(, "turns": 4)", "/objects/0/components/0/turns: working state, read-only"},
  };
  for (const Case& c : cases) {
    auto failure = load(c.fields);
    // Stops the test here, since the checks below dereference the message.
    ASSERT_TRUE(failure) << c.fields;
    EXPECT_THAT(*failure, HasSubstr("scenes/case.json")) << c.fields;
    EXPECT_THAT(*failure, HasSubstr(c.message)) << c.fields;
  }
}

TEST_F(FieldDocTest, BoundsThemselvesAndValuesWithinLoad) {
  // Crew and levels sit exactly on closed bounds, as does share at 0. Period has an open bound, so
  // it takes a value just above 0.
  auto failure = load(R"(, "crew": 12, "period": 0.001, "share": 0, "levels": [7, 1], "label": "")");
  ASSERT_FALSE(failure) << *failure;
  auto* gauge = engine.scene().findPath("/Dial")->getComponent<Gauge>();
  EXPECT_EQ(gauge->crew, 12);
  EXPECT_EQ(gauge->period, 0.001f);
  EXPECT_EQ(gauge->share, 0.0f);
  EXPECT_EQ(gauge->levels, (std::vector<int>{7, 1}));
}

TEST_F(FieldDocTest, ARequiredFieldMustBeGivenByTheComponentsEntry) {
  // Written directly because the fixture's helper always gives a radius.
  assets.write("scenes/case.json", R"({"name": "Case", "objects": [{"name": "Dial", "components": [
      {"type": "Gauge", "crew": 2}]}]})");
  auto failure = engine.loadSceneNow("case");
  ASSERT_TRUE(failure);
  // The path ends at the component, as a missing key has no value to point to.
  EXPECT_THAT(*failure, HasSubstr("scenes/case.json: /objects/0/components/0: Gauge needs a value for 'radius' "
                                  "(size of the dial (units, above 0, required))"));
  // A radius that is present but 0 meets the requirement and then fails the range.
  assets.write("scenes/case.json", R"({"name": "Case", "objects": [{"name": "Dial", "components": [
      {"type": "Gauge", "radius": 0}]}]})");
  failure = engine.loadSceneNow("case");
  ASSERT_TRUE(failure);
  EXPECT_THAT(*failure, HasSubstr("radius: 0 is out of range: expected above 0 units"));
}

TEST_F(FieldDocTest, ARefusedValueLeavesTheFieldAsItWasAndStateReadsBack) {
  ASSERT_FALSE(load(R"(, "crew": 5)"));
  auto* gauge = engine.scene().findPath("/Dial")->getComponent<Gauge>();
  const FieldInfo* crew = gauge->typeInfo()->field("crew");
  const FieldInfo* levels = gauge->typeInfo()->field("levels");
  FieldContext context;
  EXPECT_THROW(crew->set(*gauge, Json(40), context), FieldError);
  EXPECT_EQ(gauge->crew, 5);
  // The 3 is within 1 to 7 and the 0 is not, so a setter that stored entries while checking them
  // would leave the 3 behind.
  EXPECT_THROW(levels->set(*gauge, Json::array({3, 0}), context), FieldError);
  EXPECT_EQ(gauge->levels, (std::vector<int>{1, 2})) << "no entry of a refused list is taken";
  const FieldInfo* turns = gauge->typeInfo()->field("turns");
  ASSERT_NE(turns, nullptr);
  EXPECT_TRUE(turns->doc.readOnly);
  EXPECT_EQ(turns->get(*gauge), Json(0));
}

TEST(FieldDocSummary, DescribesUnitAndRangeAfterTheMeaning) {
  struct Case {
    FieldDoc doc;
    const char* summary;
  };
  const Case cases[] = {
      {{"seconds of game time per day", "s", above(0)}, "seconds of game time per day (s, above 0)"},
      {{"share", "fraction", between(0, 1)}, "share (fraction, 0 to 1)"},
      {{"rudder", "degrees", atLeast(-45)}, "rudder (degrees, at least -45)"},
      {{"heading", "degrees", below(360)}, "heading (degrees, below 360)"},
      {{"", "", FieldRange{0.0, 1.0, true, true}}, "above 0 and below 1"},
      {"just a meaning", "just a meaning"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.doc.summary(), c.summary);
}

TEST(FieldDocRegistration, ARangeOnAFieldWithoutNumbersIsAProgrammingError) {
  // The throw comes from the declaration itself, before any object or scene exists.
  TypeRegistry types;
  EXPECT_THROW(types.add<Gauge>("Gauge").field("label", &Gauge::label, {"text", "", between(0, 1)}), std::logic_error);
}

// Units are one fixed list, so "h" beside "hours" or "sec" beside "s" cannot creep in.
TEST(FieldDocRegistration, AUnitOffTheListIsAProgrammingError) {
  for (const char* unit : {"h", "sec", "px/units", "Degrees"}) {
    // A fresh registry for each unit keeps an earlier registration of the same type from affecting
    // the result.
    TypeRegistry types;
    EXPECT_THROW(types.add<Gauge>("Gauge").field("period", &Gauge::period, {"time", unit}), std::logic_error) << unit;
  }
  for (const char* unit : {"hours", "radians", "s", "hit points", ""}) {
    TypeRegistry types;
    EXPECT_NO_THROW(types.add<Gauge>("Gauge").field("period", &Gauge::period, {"time", unit})) << unit;
  }
}

TEST(FieldRangeContains, OpenAndClosedBoundsAndNaN) {
  EXPECT_TRUE(between(0, 1).contains(0.0));
  EXPECT_TRUE(between(0, 1).contains(1.0));
  EXPECT_FALSE(above(0).contains(0.0));
  EXPECT_TRUE(above(0).contains(1e-9));
  EXPECT_FALSE(below(360).contains(360.0));
  // Ordered comparisons with NaN are false, so a test that merely looked for values below the
  // minimum would let it in.
  EXPECT_FALSE(atLeast(0).contains(std::nan("")));
  // Widened to double, 0.01f is about 0.0099999998, just under the bound, and 0.1f below is about
  // 0.1000000015, just over. A plain comparison of doubles would refuse both.
  EXPECT_TRUE(between(0.01, 100).contains(0.01f)) << "a float bound is the float nearest to it";
  EXPECT_TRUE(atMost(0.1).contains(0.1f));
  // Large bounds must print in plain digits, not as 1e+05.
  EXPECT_EQ(between(1, 100000).describe(), "1 to 100000");
}

}  // namespace
}  // namespace bs::test
