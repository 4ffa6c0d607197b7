/*
 * Checks how the operations that a component type registers are described and called. The fixture
 * looks an operation up by name in the engine's type registry. The tests then read its
 * description, call it with one number as a slider does, or invoke it with a list of JSON values
 * as a script does. Values are checked before the operation runs, and a mismatch throws
 * OperationArgumentError.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/TestComponents.h"

namespace bs::test {
namespace {

using ::testing::HasSubstr;

class OperationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.log().setEcho(false);
    registerTestComponents(engine);
    settings = &engine.scene().createObject("A").addComponent<Settings>();
    settings->text = "sum";
  }
  const OperationInfo& operation(const char* name) {
    const OperationInfo* found = engine.types().find("Settings")->operation(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }

  Engine engine;
  Settings* settings = nullptr;
};

// What buttons and sliders bind to keeps its shape; the rest only scripts can call.
TEST_F(OperationTest, ButtonsAndSlidersBindOnlyToNoValueOrOneNumber) {
  struct Case {
    const char* name;
    bool bindable, takesValue, returnsValue, pure;
    std::vector<std::string> parameters;
  };
  for (const Case& c : {Case{"Press", true, false, false, false, {}},
                        Case{"SetValue", true, true, false, false, {"a number"}},
                        Case{"Describe", false, false, true, false, {"a number", "a whole number", "true or false"}},
                        Case{"Halve", false, false, true, true, {"a number"}}}) {
    const OperationInfo& op = operation(c.name);
    EXPECT_EQ(op.bindable(), c.bindable) << c.name;
    EXPECT_EQ(op.takesValue, c.takesValue) << c.name;
    EXPECT_EQ(op.returnsValue, c.returnsValue) << c.name;
    EXPECT_EQ(op.pure, c.pure) << c.name;
    EXPECT_EQ(op.parameters, c.parameters) << c.name;
  }
  // The path of a bound slider: one plain float, with no JSON and no result.
  operation("SetValue").call(*settings, 0.25f);
  EXPECT_EQ(settings->lastValue, 0.25f);
}

TEST_F(OperationTest, ScriptsCallWithEveryValueAndGetTheResult) {
  EXPECT_EQ(operation("Describe").invoke(settings, {1.5, 2, true}), Json("sum 3.00!"));
  // A pure operation needs no component, so null is accepted as its target. The whole number 5
  // also passes where a number is expected.
  EXPECT_EQ(operation("Halve").invoke(nullptr, {5}), Json(2.5));
  // An operation without a result gives JSON null.
  EXPECT_EQ(operation("Press").invoke(settings, {}), Json(nullptr));
  EXPECT_EQ(settings->presses, 1);
  EXPECT_EQ(operation("SetValue").invoke(settings, {-4}), Json(nullptr));
  EXPECT_EQ(settings->lastValue, -4.0f);
}

TEST_F(OperationTest, WrongCountOrKindOfValueIsRefusedBeforeTheCall) {
  struct Case {
    const char* name;
    std::vector<Json> arguments;
    const char* message;
  };
  // Values are counted from 1 in the messages. 3e12 is whole and 1e300 is a number, yet both are
  // refused: a value out of range is reported in the same words as one of the wrong kind.
  for (const Case& c : {Case{"Press", {1}, "takes 0 values, got 1"},
                        Case{"Describe", {1.5, 2}, "takes 3 values, got 2"},
                        Case{"Describe", {1.5, 2.5, true}, "value 2: expected a whole number, got 2.5"},
                        Case{"Describe", {1.5, 2, "yes"}, "value 3: expected true or false, got \"yes\""},
                        Case{"Describe", {"fast", 2, true}, "value 1: expected a number, got \"fast\""},
                        Case{"Describe", {1.5, 3e12, true}, "value 2: expected a whole number"},
                        Case{"Halve", {1e300}, "value 1: expected a number"}}) {
    try {
      operation(c.name).invoke(settings, c.arguments);
      // Reached only when invoke did not throw. It records the failure and lets the remaining
      // cases run.
      ADD_FAILURE() << c.name << " accepted " << Json(c.arguments).dump();
    } catch (const OperationArgumentError& problem) {
      EXPECT_THAT(problem.what(), HasSubstr(c.message)) << c.name;
    }
  }
  // The surplus value for Press was refused before the operation could count a press.
  EXPECT_EQ(settings->presses, 0);
}

}  // namespace
}  // namespace bs::test
