/*
 * Checks how widgets are laid out, hit, pressed and loaded from scene files. The fixture gives
 * each test its own engine, a canvas for widgets to hang under and a Settings component whose
 * press count and last value show what a button or slider called. Tests place widgets with
 * widget(), wire buttons with button(), then act through a WidgetSystem, a whole engine frame or
 * the component itself. A WidgetSystem is given its window size before any point is tested. The
 * last two tests use Input alone, without an engine.
 */
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/TestComponents.h"
#include "platform/store/AssetFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonShortcut.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputActions.h"
#include "platform/ui/ModalPanel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/WidgetSystem.h"
#include "support/TestAssets.h"

namespace bs::test {
namespace {

class WidgetTest : public ::testing::Test {
 protected:
  // Component types are registered before the scene is filled, so that bindings and scene files
  // can find a type by name. The target stands outside the canvas: hiding the canvas must not hide
  // the receiver of the presses.
  void SetUp() override {
    engine.log().setEcho(false);
    registerTestComponents(engine);
    registerUiComponents(engine.types());
    canvas = &engine.scene().createObject("Canvas");
    canvas->addComponent<Canvas>();
    target = &engine.scene().createObject("Target");
    settings = &target->addComponent<Settings>();
  }
  // A widget anchored at a corner of the canvas (or of a parent widget).
  SceneObject& widget(const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
                      SceneObject* parent = nullptr) {
    SceneObject& object = engine.scene().createObject(name, parent ? parent : canvas);
    auto& rect = object.addComponent<WidgetRect>();
    // With both anchors and the pivot at one point, position is the offset from that point of the
    // parent to the same point of the widget. For anchor {1, 1} on a 1920x1080 canvas, size {200,
    // 100} and position {-10, -20} give a left edge of 1920 - 10 - 200 = 1710 and a top of 1080 -
    // 20 - 100 = 960.
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.size = size;
    rect.position = position;
    return object;
  }
  Button& button(SceneObject& object) {
    auto& b = object.addComponent<Button>();
    // Buttons made here share the one Settings, so its press count is a total. A test that must
    // tell two buttons apart has to rebind one of them.
    b.onClick = {target->handle(), "Settings", "Press"};
    return b;
  }
  Engine engine;
  SceneObject* canvas = nullptr;
  SceneObject* target = nullptr;
  Settings* settings = nullptr;
};

TEST_F(WidgetTest, RectanglesFollowAnchorsPivotAndParents) {
  struct Case {
    Vector2 anchor;
    Vector2 position;
    PixelRect expected;
  };
  const Case cases[] = {
      {{0, 0}, {10, 20}, {10, 20, 200, 100}},        // top left
      {{1, 1}, {-10, -20}, {1710, 960, 200, 100}},   // bottom right
      {{0.5f, 0.5f}, {0, 0}, {860, 490, 200, 100}},  // centre
      {{1, 0}, {0, 0}, {1720, 0, 200, 100}},         // top right
  };
  for (const Case& c : cases) {
    SceneObject& w = widget("w", c.anchor, {200, 100}, c.position);
    EXPECT_EQ(w.getComponent<WidgetRect>()->canvasRect({1920, 1080}), c.expected);
  }
  // The centred panel starts at x 760 and y 390, so a child 5 units in from its top left corner
  // lands at 765, 395: positions are resolved against the parent, not the canvas.
  SceneObject& panel = widget("panel", {0.5f, 0.5f}, {400, 300}, {0, 0});
  SceneObject& inner = widget("inner", {0, 0}, {50, 50}, {5, 5}, &panel);
  EXPECT_EQ(inner.getComponent<WidgetRect>()->canvasRect({1920, 1080}), (PixelRect{765, 395, 50, 50}));
  // Stretched over the whole parent with a 10 pixel margin.
  SceneObject& fill = engine.scene().createObject("fill", &panel);
  auto& rect = fill.addComponent<WidgetRect>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  // When the anchors span the parent, size is added to the parent's size: 400 - 20 = 380 and 300 -
  // 20 = 280. Pivot and position keep their defaults, which centre the result, so the left edge is
  // 760 + 10 = 770 and the top 390 + 10 = 400.
  rect.size = {-20, -20};
  EXPECT_EQ(rect.canvasRect({1920, 1080}), (PixelRect{770, 400, 380, 280}));
}

TEST_F(WidgetTest, HitTestsMatchDrawnPositionsAtTwoWindowSizes) {
  SceneObject& corner = widget("corner", {1, 1}, {200, 100}, {-20, -20});  // bottom-right button
  button(corner);
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{2560, 1080}}) {
    WidgetSystem widgets;
    widgets.setWindowSize(width, height);
    // rectOf answers in canvas units while the pointer calls take window pixels, so each point
    // goes through toWindow first. The 20 unit margin grows and shrinks with the window too, hence
    // 20 * scale() in the checks.
    PixelRect r = widgets.rectOf(*corner.getComponent<WidgetRect>());
    Vector2 inside = widgets.toWindow(r.center());
    Vector2 outside = widgets.toWindow({r.x - 5, r.y - 5});
    // The button hugs the bottom-right corner of the window whatever its shape.
    EXPECT_NEAR(widgets.toWindow({r.x + r.width, r.y + r.height}).x, width - 20 * widgets.scale(), 0.01);
    EXPECT_NEAR(widgets.toWindow({r.x + r.width, r.y + r.height}).y, height - 20 * widgets.scale(), 0.01);
    // The count runs on through both window sizes, so each turn compares with the count it started
    // from.
    int before = settings->presses;
    EXPECT_TRUE(widgets.pointerDown(engine.scene(), inside));
    widgets.pointerUp(engine.scene(), inside);
    EXPECT_EQ(settings->presses, before + 1) << width << "x" << height;
    EXPECT_FALSE(widgets.pointerDown(engine.scene(), outside));
    widgets.pointerUp(engine.scene(), outside);
    EXPECT_EQ(settings->presses, before + 1);
  }
}

TEST_F(WidgetTest, TopMostWidgetTakesThePointerAndBlocksWhatIsBehind) {
  // At 1920x1080 a canvas unit is one pixel. This widget covers x 760 to 1160 and the cover only
  // 910 to 1010, so {960, 540} lies on both and {800, 540} on this one alone.
  SceneObject& back = widget("back", {0.5f, 0.5f}, {400, 400}, {0, 0});
  button(back);
  SceneObject& cover = widget("cover", {0.5f, 0.5f}, {100, 100}, {0, 0});
  cover.addComponent<Picture>();  // drawn later, so on top, and it blocks
  WidgetSystem widgets;
  widgets.setWindowSize(1920, 1080);
  auto hit = widgets.hitTest(engine.scene(), {960, 540});
  EXPECT_EQ(hit.object, &cover);
  EXPECT_EQ(hit.button, nullptr);
  EXPECT_EQ(widgets.hitTest(engine.scene(), {800, 540}).button, back.getComponent<Button>());
  cover.getComponent<Picture>()->blocksPointer = false;
  EXPECT_EQ(widgets.hitTest(engine.scene(), {960, 540}).button, back.getComponent<Button>());
  back.setActive(false);
  EXPECT_EQ(widgets.hitTest(engine.scene(), {800, 540}).object, nullptr) << "hidden panels take no clicks";
  // A release away from the button it went down on is no click.
  back.setActive(true);
  widgets.pointerDown(engine.scene(), {800, 540});
  widgets.pointerUp(engine.scene(), {10, 10});
  EXPECT_EQ(settings->presses, 0);
}

// What is drawn on a button (an icon, a portrait) belongs to it: a press anywhere inside
// counts, and nothing reaches behind. A picture beside the button, not on it, still blocks.
TEST_F(WidgetTest, APressOnAPictureDrawnOnAButtonPressesTheButton) {
  SceneObject& behind = widget("behind", {0.5f, 0.5f}, {600, 600}, {0, 0});
  button(behind);
  SceneObject& face = widget("face", {0.5f, 0.5f}, {200, 200}, {0, 0});
  Button& pressed = button(face);
  SceneObject& icon = widget("icon", {0.5f, 0.5f}, {180, 180}, {0, 0}, &face);
  icon.addComponent<Picture>();
  SceneObject& badge = widget("badge", {0.5f, 0.5f}, {20, 20}, {0, 0}, &icon);  // on the icon
  badge.addComponent<Picture>();
  // Its centre is at 960 + 250 = 1210, so it covers x 1160 to 1260. It lies over `behind` on the
  // screen but is a child of the canvas, and a picture gives its hit to a button only when it sits
  // below that button in the hierarchy.
  SceneObject& lid = widget("lid", {0.5f, 0.5f}, {100, 100}, {250, 0});  // over `behind` only
  lid.addComponent<Picture>();
  WidgetSystem widgets;
  widgets.setWindowSize(1920, 1080);
  for (Vector2 at : {Vector2{960, 540}, Vector2{880, 470}, Vector2{1040, 610}}) {
    auto hit = widgets.hitTest(engine.scene(), at);
    EXPECT_EQ(hit.object, &face) << at.x << "," << at.y;
    EXPECT_EQ(hit.button, &pressed);
  }
  widgets.pointerDown(engine.scene(), {960, 540});
  // The release is 5 pixels off the press but still on the button, so it counts. Both buttons feed
  // the same counter, so a count of 1 also means that `behind` was not pressed.
  widgets.pointerUp(engine.scene(), {965, 545});
  EXPECT_EQ(settings->presses, 1);
  EXPECT_EQ(widgets.hitTest(engine.scene(), {1210, 540}).object, &lid);
  EXPECT_EQ(widgets.hitTest(engine.scene(), {1210, 540}).button, nullptr);
  // An unavailable button still takes the press on its icon, and does nothing with it.
  pressed.clickable = false;
  auto hit = widgets.hitTest(engine.scene(), {960, 540});
  // The object tells who took the pointer, the button whether there is anything to press. Here the
  // first is set without the second, so the press does not fall through to `behind`.
  EXPECT_EQ(hit.object, &face);
  EXPECT_EQ(hit.button, nullptr);
}

TEST_F(WidgetTest, PressWorksOnlyWhenShownAndClickable) {
  SceneObject& w = widget("fire", {0, 0}, {10, 10}, {0, 0});
  Button& b = button(w);
  EXPECT_TRUE(b.press());
  b.clickable = false;
  EXPECT_FALSE(b.press());
  EXPECT_TRUE(engine.log().contains("button 'fire' not pressed: it is not clickable"));
  b.clickable = true;
  // The button itself stays active; hiding an ancestor is enough to make it not shown.
  canvas->setActive(false);
  EXPECT_FALSE(b.press());
  EXPECT_TRUE(engine.log().contains("button 'fire' not pressed: it is not shown"));
  EXPECT_EQ(settings->presses, 1);
}

TEST_F(WidgetTest, ShortcutPressesTheFirstShownClickableButtonOncePerKeyPress) {
  Input input;
  // The engine holds a pointer to this local Input and, as a fixture member, outlives the test
  // body. That is why the pointer is set back to null at the end.
  engine.services().input = &input;
  // A pause button on the screen and a resume button on a hidden panel, each with its own target.
  Button& pause = button(widget("Pause", {0, 0}, {10, 10}, {0, 0}));
  SceneObject& panel = widget("PausePanel", {0.5f, 0.5f}, {100, 100}, {0, 0});
  panel.setActive(false);
  Button& resume = button(widget("Resume", {0, 0}, {10, 10}, {0, 0}, &panel));
  SceneObject& resumeTarget = engine.scene().createObject("ResumeTarget");
  Settings& resumed = resumeTarget.addComponent<Settings>();
  // Replaces the binding made by button(), so that two separate counters tell which button the
  // shortcut pressed.
  resume.onClick = {resumeTarget.handle(), "Settings", "Press"};
  auto& shortcut = engine.scene().createObject("Keys").addComponent<ButtonShortcut>();
  shortcut.action = InputActions::kBack;
  // List order is priority: Resume is tried first, and Pause gets the key only while Resume is
  // hidden or not clickable.
  shortcut.buttons = {Handle<Button>(&resume), Handle<Button>(&pause)};

  auto frame = [&](bool held) {
    // The key is set before the frame that reads it, and endFrame() follows so that a press lasts
    // for just that frame. A new press needs a frame(false) between two frame(true) calls.
    input.setHeld(InputActions::kBack, held);
    engine.frame(1.0f / 60);
    input.endFrame();
  };
  frame(false);
  EXPECT_EQ(settings->presses, 0);
  frame(true);  // the panel is hidden: the pause button takes it
  frame(true);  // still held: no second press
  EXPECT_EQ(settings->presses, 1);
  EXPECT_EQ(resumed.presses, 0);

  panel.setActive(true);
  frame(false);
  frame(true);  // the panel is shown: resume comes first
  EXPECT_EQ(resumed.presses, 1);
  EXPECT_EQ(settings->presses, 1);

  resume.clickable = false;
  frame(false);
  frame(true);  // resume cannot be pressed: the next one in the list is
  EXPECT_EQ(resumed.presses, 1);
  EXPECT_EQ(settings->presses, 2);
  EXPECT_EQ(engine.log().errorCount(), 0u) << engine.log().text();
  engine.services().input = nullptr;
}

// While a modal panel is up only what is inside the top-most one acts: a press, a key or
// the pointer on anything else does nothing, and the pointer reaches nothing behind it.
TEST_F(WidgetTest, AModalPanelTakesEveryPressWhileItIsUp) {
  Input input;
  engine.services().input = &input;
  Button& pause = button(widget("Pause", {0, 0}, {100, 100}, {0, 0}));
  SceneObject& find = widget("Find", {0.5f, 0.5f}, {400, 300}, {0, 0});
  find.addComponent<ModalPanel>();
  Button& close = button(widget("Close", {0, 0}, {100, 100}, {0, 0}, &find));
  SceneObject& notice = widget("Notice", {1, 1}, {200, 200}, {0, 0});
  notice.addComponent<ModalPanel>();
  Button& ok = button(widget("OK", {0, 0}, {100, 100}, {0, 0}, &notice));
  notice.setActive(false);
  auto& shortcut = engine.scene().createObject("Keys").addComponent<ButtonShortcut>();
  shortcut.action = InputActions::kBack;
  // Pause comes first in the list, so target() can give Close only by skipping a button that the
  // panel keeps from acting.
  shortcut.buttons = {Handle<Button>(&pause), Handle<Button>(&close)};
  WidgetSystem widgets;
  widgets.setWindowSize(1920, 1080);

  EXPECT_FALSE(pause.press());
  EXPECT_TRUE(engine.log().contains("button 'Pause' not pressed: the panel 'Find' is up")) << engine.log().text();
  EXPECT_EQ(shortcut.target(), &close) << "the key passes over what the panel covers";
  // The point lies on Pause and well outside Find, which starts at x 760 and y 390. The modal
  // panel is hit all the same: it claims the whole window, not just its own rectangle.
  auto hit = widgets.hitTest(engine.scene(), {50, 50});
  EXPECT_EQ(hit.button, nullptr);
  EXPECT_EQ(hit.object, &find) << "the click ends at the panel";
  EXPECT_EQ(widgets.hitTest(engine.scene(), {1000, 1000}).object, &find) << "even over open sea";
  EXPECT_EQ(widgets.hitTest(engine.scene(), {770, 400}).button, &close);
  EXPECT_TRUE(close.press());

  // A second panel shown over the first takes the presses from it.
  notice.setActive(true);
  EXPECT_FALSE(close.press());
  EXPECT_TRUE(ok.press());
  // Pause and Close are both outside Notice, so the key has no button left to press.
  EXPECT_EQ(shortcut.target(), nullptr);

  notice.setActive(false);
  find.setActive(false);
  EXPECT_TRUE(pause.press());
  EXPECT_EQ(widgets.hitTest(engine.scene(), {50, 50}).button, &pause);
  // Close, OK and Pause once each; the refused presses added nothing.
  EXPECT_EQ(settings->presses, 3);
  engine.services().input = nullptr;
}

TEST_F(WidgetTest, AShortcutForAnActionNoKeyFeedsIsAnError) {
  Button& pause = button(widget("Pause", {0, 0}, {10, 10}, {0, 0}));
  auto& shortcut = engine.scene().createObject("Keys").addComponent<ButtonShortcut>();
  shortcut.action = "Bakc";
  // The button is a usable one, so the single error can only come from the action's name.
  shortcut.buttons = {Handle<Button>(&pause)};
  engine.frame(1.0f / 60);
  EXPECT_EQ(engine.log().errorCount(), 1u);
  EXPECT_TRUE(engine.log().contains("ButtonShortcut on /Keys: no input action is named \"Bakc\"")) << engine.log().text();
}

TEST_F(WidgetTest, SlidersClampRoundAndCallTheirBindingWithTheValue) {
  SceneObject& w = widget("volume", {0, 0}, {400, 40}, {100, 100});
  auto& slider = w.addComponent<Slider>();
  slider.minValue = -80;
  slider.maxValue = 0;
  slider.value = -80;
  slider.onValueChanged = {target->handle(), "Settings", "SetValue"};
  slider.setValue(-20);
  EXPECT_EQ(settings->lastValue, -20);
  // 15 is above maxValue, so the slider stops at 0 and the binding gets the clamped value, not the
  // one asked for.
  slider.setValue(15);
  EXPECT_EQ(slider.value, 0);
  EXPECT_EQ(settings->lastValue, 0);
  // 99 lies outside the slider's range, so it can only still be there if no call was made.
  settings->lastValue = 99;
  slider.setValue(0);
  EXPECT_EQ(settings->lastValue, 99) << "no call when the value does not change";
  slider.setValueSilently(-40);
  EXPECT_EQ(settings->lastValue, 99);
  WidgetSystem widgets;
  widgets.setWindowSize(1920, 1080);
  // The track starts at x 100 and is 400 wide: (200 - 100) / 400 = 0.25, and -80 + 0.25 * 80 =
  // -60.
  widgets.pointerDown(engine.scene(), {200, 120});  // a quarter along the track
  widgets.pointerUp(engine.scene(), {200, 120});
  EXPECT_NEAR(settings->lastValue, -60, 1e-4);
}

TEST_F(WidgetTest, WidgetsAreConfiguredFromSceneFilesWithNamedEnums) {
  TestAssets assets;
  assets.write("scenes/ui.json", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Day", "components": [{"type": "WidgetRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "size": [300, 60]},
      {"type": "Label", "text": "Day 1", "horizontal": "start", "color": "#ffcc00"}]},
    {"name": "Bar", "components": [{"type": "WidgetRect"}, {"type": "Picture", "fillMethod": "radial", "fill": 0.25}]}]}]})");
  AssetFolder folder(assets.root());
  engine.setAssets(&folder);
  // The name stands for scenes/ui.json under the asset root. The result is empty on success and
  // otherwise holds the error text.
  auto failure = engine.loadSceneNow("ui");
  ASSERT_FALSE(failure) << *failure;
  auto* label = engine.scene().findComponent<Label>();
  EXPECT_EQ(label->text, "Day 1");
  EXPECT_EQ(label->horizontal, Label::Align::Start);
  EXPECT_EQ(engine.scene().findComponent<Picture>()->fillMethod, Picture::Fill::Radial);
  // "left" is no name of the alignment enum, so the load has to fail with the accepted names
  // listed instead of falling back to a default.
  assets.write("scenes/bad.json", R"({"objects": [{"name": "L", "components": [{"type": "Label", "horizontal": "left"}]}]})");
  auto bad = engine.loadSceneNow("bad");
  ASSERT_TRUE(bad);
  EXPECT_NE(bad->find("expected one of \"start\" \"center\" \"end\""), std::string::npos) << *bad;
}

TEST(InputTest, PressedAndReleasedLastOneFrame) {
  Input input;
  input.setHeld("FireLeft", true);
  EXPECT_TRUE(input.pressed("FireLeft"));
  EXPECT_TRUE(input.held("FireLeft"));
  input.endFrame();
  EXPECT_FALSE(input.pressed("FireLeft"));
  EXPECT_TRUE(input.held("FireLeft"));
  input.setHeld("FireLeft", false);
  EXPECT_TRUE(input.released("FireLeft"));
  // An action that was never set reads as not held.
  EXPECT_FALSE(input.held("Ahead"));
}

TEST(InputTest, PointerPressesLastOneFrameAndAreCountedForFixedStepReaders) {
  Input input;
  EXPECT_FALSE(input.pointerPressed());
  input.pressPointer();
  EXPECT_TRUE(input.pointerPressed());
  input.endFrame();
  EXPECT_FALSE(input.pointerPressed());
  // Two presses within one frame look like one to pointerPressed(). The count keeps them apart: 1
  // from the first frame and 2 here make 3, so a reader that does not run every frame can compare
  // counts and miss none.
  input.pressPointer();
  input.pressPointer();
  EXPECT_EQ(input.pointerPressCount(), 3u) << "the count outlives the frame";
}

}  // namespace
}  // namespace bs::test
