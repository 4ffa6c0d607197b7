/*
 * Checks the painter by reading the geometry it leaves in a Dear ImGui draw list, with no window
 * or GPU. The fixture builds fonts, an engine and a canvas; widget adds objects to the scene, and
 * paint opens a new frame and draws that scene into the background list. Tests give each widget a
 * colour of its own, then find its vertices by that colour and compare their bounds with the
 * expected pixels. WidgetSystem is shared by painting and hit testing, and paint sets its window
 * size, so rectOf, scale and hitTest are asked after painting. Line breaking, the cutting of
 * covered rectangles and the font set are tested directly, without a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "platform/render/FontSet.h"
#include "platform/render/WidgetPainter.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/WidgetSystem.h"

namespace bs {
namespace {

// Bounds that start inside out, so the first point added sets all four sides. If none is added
// maxX stays at -1e9, which tests read as "nothing of this colour was drawn".
struct Box {
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  void add(ImVec2 p) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
};

// Paints into a real Dear ImGui draw list without any GL: the vertices say where things land.
class WidgetPainterTest : public ::testing::Test {
 protected:
  // The context has to exist before GetIO can be used. Clearing IniFilename keeps ImGui from
  // reading or writing a settings file during the tests.
  void SetUp() override {
    context = ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    // build reports trouble as text, so an empty string means the fonts are in place.
    ASSERT_EQ(fonts.build(*ImGui::GetIO().Fonts, 720.0f / 1080.0f), "");
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // Asking for the pixels makes ImGui bake the font atlas. A renderer backend would normally do
    // this, and NewFrame expects it to have been done.
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    engine.log().setEcho(false);
    registerUiComponents(engine.types());
    canvas = &engine.scene().createObject("Canvas");
    canvas->addComponent<Canvas>();
  }
  void TearDown() override { ImGui::DestroyContext(context); }

  // One point serves as both anchors and the pivot, so size is the full size and position is
  // measured from the matching point of the parent. With {1, 1} and (-20, -20), the widget's
  // bottom-right corner sits 20 units in from the parent's; with {0, 0}, position is its top-left
  // corner.
  SceneObject& widget(const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
                      SceneObject* parent = nullptr) {
    SceneObject& object = engine.scene().createObject(name, parent ? parent : canvas);
    auto& rect = object.addComponent<WidgetRect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.size = size;
    rect.position = position;
    return object;
  }
  // Paints the scene's screen canvases in a fresh frame for a window of that size.
  ImDrawList& paint(Vector2 window) {
    // ImGui does not allow a second NewFrame while one is open, so the last frame is closed here
    // and not at the end of paint. The returned list therefore stays readable until the next call,
    // which resets it.
    if (frameOpen) ImGui::EndFrame();
    widgets.setWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(window.x, window.y);
    // ImGui requires a positive time step on frames after the first.
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    frameOpen = true;
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    WidgetPainter(fonts, nullptr).paintScreen(engine.scene(), widgets, list);
    return list;
  }
  // Bounds of the vertices of one colour, cut by the clip rectangle they are drawn with.
  static Box clippedBoxOf(const ImDrawList& list, ImU32 color) {
    Box box;
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      for (unsigned i = 0; i < cmd.ElemCount; ++i) {
        // Indices are relative to the command's own vertex offset, so both offsets are needed to
        // reach the right vertex.
        const ImDrawVert& v = list.VtxBuffer[static_cast<int>(cmd.VtxOffset + list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i)])];
        if (v.col != color) continue;
        // A vertex outside the clip rectangle is moved to its edge: x = 300 under a clip ending at
        // 150 counts as 150. For upright rectangles this gives the bounds that are really visible.
        box.add(ImVec2(std::clamp(v.pos.x, cmd.ClipRect.x, cmd.ClipRect.z), std::clamp(v.pos.y, cmd.ClipRect.y, cmd.ClipRect.w)));
      }
    }
    return box;
  }
  // Bounds of the vertices of one colour.
  static Box boxOf(const ImDrawList& list, ImU32 color) {
    // Clipping is ignored here, so geometry that a clip rectangle would hide still counts.
    Box box;
    for (const ImDrawVert& v : list.VtxBuffer) {
      if (v.col == color) box.add(v.pos);
    }
    return box;
  }

  ImGuiContext* context = nullptr;
  FontSet fonts;
  Engine engine;
  WidgetSystem widgets;
  SceneObject* canvas = nullptr;
  bool frameOpen = false;
};

TEST_F(WidgetPainterTest, PicturesLandWhereTheWidgetSystemPutsThemAtAnyWindowSize) {
  SceneObject& corner = widget("corner", {1, 1}, {200, 100}, {-20, -20});
  corner.addComponent<Picture>().tint = {1, 0, 1, 1};
  // The sizes include a square window and one twice the canvas height, so both the anchoring and
  // the scale have to be right.
  for (Vector2 window : {Vector2{1280, 720}, Vector2{1000, 1000}, Vector2{3840, 2160}}) {
    ImDrawList& list = paint(window);
    Box box = boxOf(list, IM_COL32(255, 0, 255, 255));
    // rectOf answers in canvas units; multiplied by the scale it gives window pixels.
    PixelRect expected = widgets.rectOf(*corner.getComponent<WidgetRect>());
    float s = widgets.scale();
    EXPECT_NEAR(box.minX, expected.x * s, 0.5f) << window.x;
    EXPECT_NEAR(box.minY, expected.y * s, 0.5f) << window.x;
    EXPECT_NEAR(box.maxX, (expected.x + expected.width) * s, 0.5f) << window.x;
    EXPECT_NEAR(box.maxY, (expected.y + expected.height) * s, 0.5f) << window.x;
    // The bottom-right corner widget keeps its margin from the window's corner.
    EXPECT_NEAR(window.x - box.maxX, 20 * s, 0.5f);
    // And the pointer finds it at the middle of what was drawn.
    Vector2 middle{(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2};
    EXPECT_EQ(widgets.hitTest(engine.scene(), widgets.toCanvas(middle)).object, &corner);
  }
}

TEST_F(WidgetPainterTest, TurnedPicturesTurnAboutTheirPivot) {
  // 200 x 100 at 100..300 x 100..200 of a 1920 x 1080 window, pivot at its centre (200, 150).
  SceneObject& needle = widget("needle", {0, 0}, {200, 100}, {100, 100});
  // widget had put the pivot at the top-left corner. Moving the pivot to the centre needs the
  // position moved to (200, 150) as well, or the rectangle would shift by half its size.
  needle.getComponent<WidgetRect>()->pivot = {0.5f, 0.5f};
  needle.getComponent<WidgetRect>()->position = {200, 150};
  needle.addComponent<Picture>().tint = {1, 1, 0, 1};
  struct Case {
    float turn;
    Box expected;
  };
  // At a quarter turn the half sizes 100 and 50 change places around (200, 150), giving 150..250
  // across and 50..250 down.
  const Case cases[] = {
      {0, {100, 100, 300, 200}},
      {90, {150, 50, 250, 250}},
      {-90, {150, 50, 250, 250}},
      {180, {100, 100, 300, 200}},
      {360, {100, 100, 300, 200}},
  };
  for (const Case& c : cases) {
    needle.transform().setEulerAngles({0, 0, c.turn});
    Box box = boxOf(paint({1920, 1080}), IM_COL32(255, 255, 0, 255));
    EXPECT_NEAR(box.minX, c.expected.minX, 0.5f) << c.turn;
    EXPECT_NEAR(box.minY, c.expected.minY, 0.5f) << c.turn;
    EXPECT_NEAR(box.maxX, c.expected.maxX, 0.5f) << c.turn;
    EXPECT_NEAR(box.maxY, c.expected.maxY, 0.5f) << c.turn;
  }
  // A positive turn is anticlockwise on screen: the right end of the bar rises.
  needle.transform().setEulerAngles({0, 0, 30});
  ImDrawList& list = paint({1920, 1080});
  float rightmostY = 0, rightmostX = -1e9f;
  // At 30 degrees the rightmost vertex is the bar's lower right corner, at about (312, 143), just
  // above the pivot's height of 150. Turned the other way, the upper right corner would be
  // rightmost at a height of about 157.
  for (const ImDrawVert& v : list.VtxBuffer) {
    if (v.col == IM_COL32(255, 255, 0, 255) && v.pos.x > rightmostX) {
      rightmostX = v.pos.x;
      rightmostY = v.pos.y;
    }
  }
  EXPECT_LT(rightmostY, 150.0f);
}

TEST_F(WidgetPainterTest, FillsCutThePictureFromTheirSide) {
  struct Case {
    Picture::Fill method;
    float fill;
    Box expected;  // in window pixels at 1920 x 1080: the widget spans 100..300 x 100..200
  };
  // A quarter of the width 200 leaves 50 pixels from the left edge. The vertical fill rises from
  // the bottom: 0.3 of the height 100 leaves 170..200.
  const Case cases[] = {
      {Picture::Fill::Horizontal, 0.25f, {100, 100, 150, 200}},
      {Picture::Fill::Vertical, 0.3f, {100, 170, 300, 200}},
      {Picture::Fill::Whole, 0.1f, {100, 100, 300, 200}},  // a whole picture ignores the fill
      {Picture::Fill::Radial, 0.25f, {200, 100, 300, 150}},  // twelve to three o'clock
      {Picture::Fill::Radial, 0.5f, {200, 100, 300, 200}},
  };
  SceneObject& bar = widget("bar", {0, 0}, {200, 100}, {100, 100});
  auto& picture = bar.addComponent<Picture>();
  picture.tint = {0, 1, 0, 1};
  for (const Case& c : cases) {
    picture.fillMethod = c.method;
    picture.fill = c.fill;
    // The bounds are taken after clipping, so it does not matter whether a fill shortens the shape
    // or draws it whole under a clip rectangle.
    Box box = clippedBoxOf(paint({1920, 1080}), IM_COL32(0, 255, 0, 255));
    EXPECT_NEAR(box.minX, c.expected.minX, 0.5f) << static_cast<int>(c.method) << " " << c.fill;
    EXPECT_NEAR(box.minY, c.expected.minY, 0.5f) << static_cast<int>(c.method) << " " << c.fill;
    EXPECT_NEAR(box.maxX, c.expected.maxX, 0.5f) << static_cast<int>(c.method) << " " << c.fill;
    EXPECT_NEAR(box.maxY, c.expected.maxY, 0.5f) << static_cast<int>(c.method) << " " << c.fill;
  }
  picture.fill = 0;
  picture.fillMethod = Picture::Fill::Radial;
  // Unclipped bounds on purpose: an empty fill must add no vertices at all, not merely hidden
  // ones.
  EXPECT_EQ(boxOf(paint({1920, 1080}), IM_COL32(0, 255, 0, 255)).maxX, -1e9f);  // nothing at all
}

TEST_F(WidgetPainterTest, DrawingOrderIsTheHitTestOrder) {
  // Two canvases; the one with the lower sort order is drawn first and so lies beneath.
  SceneObject& front = widget("front", {0.5f, 0.5f}, {300, 300}, {0, 0});
  front.addComponent<Picture>().tint = {1, 0, 0, 1};
  SceneObject& overlay = engine.scene().createObject("Overlay");
  // This canvas is created after the fixture's, so order of creation alone would put it on top;
  // the sort order has to decide.
  overlay.addComponent<Canvas>().sortOrder = -1;
  SceneObject& behind = widget("behind", {0.5f, 0.5f}, {300, 300}, {0, 0}, &overlay);
  behind.addComponent<Picture>().tint = {0, 0, 1, 1};
  SceneObject& hidden = widget("hidden", {0.5f, 0.5f}, {300, 300}, {0, 0});
  hidden.addComponent<Picture>().tint = {0, 1, 0, 1};
  hidden.setActive(false);
  ImDrawList& list = paint({1920, 1080});
  // Later vertices in a list are painted over earlier ones, so the first index of each colour
  // tells which picture lies beneath. -1 means the colour has not been seen.
  int firstRed = -1, firstBlue = -1;
  for (int i = 0; i < list.VtxBuffer.Size; ++i) {
    if (list.VtxBuffer[i].col == IM_COL32(255, 0, 0, 255) && firstRed < 0) firstRed = i;
    if (list.VtxBuffer[i].col == IM_COL32(0, 0, 255, 255) && firstBlue < 0) firstBlue = i;
    EXPECT_NE(list.VtxBuffer[i].col, IM_COL32(0, 255, 0, 255)) << "a hidden widget was drawn";
  }
  ASSERT_GE(firstRed, 0);
  ASSERT_GE(firstBlue, 0);
  EXPECT_LT(firstBlue, firstRed);
  // Both visible pictures cover the canvas centre, and the pointer must get the one painted last.
  EXPECT_EQ(widgets.hitTest(engine.scene(), {960, 540}).object, &front);
}

TEST_F(WidgetPainterTest, ButtonsShowTheirStateThroughTheirTint) {
  SceneObject& object = widget("button", {0, 0}, {200, 80}, {0, 0});
  // With a white picture, the vertex colour is the button's own tint.
  object.addComponent<Picture>().tint = Color::white();
  auto& button = object.addComponent<Button>();
  button.normalTint = {1, 1, 1, 1};
  button.hoverTint = {1, 1, 0, 1};
  button.pressedTint = {1, 0, 0, 1};
  button.disabledTint = {0, 0, 1, 1};
  EXPECT_EQ(boxOf(paint({1920, 1080}), IM_COL32(255, 255, 255, 255)).maxX, 200);
  button.hovered = true;
  EXPECT_EQ(boxOf(paint({1920, 1080}), IM_COL32(255, 255, 0, 255)).maxX, 200);
  // The states pile up from here: hovered stays set while pressed is added, and both stay set when
  // clickable is cleared. So pressed must win over hovered, and disabled over both. If the
  // expected colour were missing, maxX would be -1e9 instead of 200.
  button.pressed = true;
  EXPECT_EQ(boxOf(paint({1920, 1080}), IM_COL32(255, 0, 0, 255)).maxX, 200);
  button.clickable = false;
  EXPECT_EQ(boxOf(paint({1920, 1080}), IM_COL32(0, 0, 255, 255)).maxX, 200);
}

TEST_F(WidgetPainterTest, SliderFillFollowsItsValue) {
  SceneObject& object = widget("slider", {0, 0}, {400, 40}, {100, 100});
  auto& slider = object.addComponent<Slider>();
  slider.minValue = 0;
  slider.maxValue = 200;
  slider.value = 50;
  slider.fillColor = {1, 0.5f, 0, 1};
  // A green of 0.5 becomes 128 out of 255. The value 50 of 0..200 is a quarter, so the fill covers
  // 100 of the track's 400 pixels.
  Box fill = boxOf(paint({1920, 1080}), IM_COL32(255, 128, 0, 255));
  // Rounded ends are drawn anti-aliased, half a pixel inside.
  EXPECT_NEAR(fill.minX, 100, 1.0f);
  EXPECT_NEAR(fill.maxX, 200, 1.0f);  // a quarter of the track
}

TEST_F(WidgetPainterTest, LabelsWrapAtTheirWidthAndKeepCyrillicWhole) {
  ImFont* font = fonts.pick(24);
  ASSERT_NE(font, nullptr);
  // The space at which a line wraps belongs to neither line. Joining the lines with one space
  // after each must therefore give back the whole sentence plus a trailing space, which shows that
  // no letter was lost or repeated.
  auto lines = WidgetPainter::breakLines(*font, 24, "Бортовой залп по врагу, огонь!", 150);
  ASSERT_GT(lines.size(), 1u);
  std::string joined;
  for (const auto& line : lines) {
    EXPECT_LE(line.width, 150.5f) << line.text;
    joined += std::string(line.text) + " ";
  }
  EXPECT_EQ(joined, "Бортовой залп по врагу, огонь! ");
  // Explicit breaks are kept, and without wrapping a line is as long as it is.
  auto two = WidgetPainter::breakLines(*font, 24, "one\ntwo", 0);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[1].text, "two");
  // Even empty text gives one line.
  EXPECT_EQ(WidgetPainter::breakLines(*font, 24, "", 100).size(), 1u);
  // A blank line between paragraphs is an empty line of its own, wrapped or not.
  for (float wrap : {0.0f, 300.0f}) {
    auto spaced = WidgetPainter::breakLines(*font, 24, "one\n\ntwo", wrap);
    ASSERT_EQ(spaced.size(), 3u) << wrap;
    EXPECT_EQ(spaced[0].text, "one");
    EXPECT_EQ(spaced[1].text, "") << wrap;
    EXPECT_EQ(spaced[2].text, "two");
  }
  // A word longer than the box is cut between letters, never inside one.
  for (const auto& line : WidgetPainter::breakLines(*font, 24, "Щщщщщщщщщщщщщщщщ", 30)) {
    ASSERT_FALSE(line.text.empty());
    // In UTF-8 the bytes inside a letter have 10 as their top bits. Щ is D0 A9, so a cut through
    // it would start the next line with A9, and A9 & C0 is 80.
    EXPECT_NE(static_cast<unsigned char>(line.text[0]) & 0xC0, 0x80u);
  }
}

TEST_F(WidgetPainterTest, LabelTextSitsInsideItsRectangleByAlignment) {
  SceneObject& object = widget("label", {0, 0}, {600, 200}, {100, 100});
  auto& label = object.addComponent<Label>();
  label.text = "Ahoy";
  label.fontSize = 40;
  // Without the outline, the text's own colour is what marks its vertices.
  label.outline = false;
  label.color = {1, 1, 0, 1};
  struct Case {
    Label::Align horizontal, vertical;
    float left, top;  // expected corner of the text, roughly, at 1920 x 1080
  };
  // For the End case, left and top hold the far corner instead: 100 + 600 = 700 and 100 + 200 =
  // 300. The vertical tolerance is wider because a line of text is taller than the letters drawn
  // in it.
  for (const Case& c : {Case{Label::Align::Start, Label::Align::Start, 100, 100},
                        Case{Label::Align::End, Label::Align::End, 700, 300}}) {
    label.horizontal = c.horizontal;
    label.vertical = c.vertical;
    Box box = boxOf(paint({1920, 1080}), IM_COL32(255, 255, 0, 255));
    ASSERT_LT(box.minX, box.maxX);
    if (c.horizontal == Label::Align::Start) {
      EXPECT_NEAR(box.minX, c.left, 4.0f);
      EXPECT_NEAR(box.minY, c.top, 12.0f);
    } else {
      EXPECT_NEAR(box.maxX, c.left, 4.0f);
      EXPECT_NEAR(box.maxY, c.top, 12.0f);
    }
  }
}

// What a world bar keeps of itself outside the screen's panels: every point of the bar
// outside the covers, once, and none inside them.
TEST(WidgetPainterCover, TheUncoveredPartOfARectangleIsExactlyWhatLiesOutsideTheCovers) {
  struct Case {
    const char* what;
    std::vector<PixelRect> covers;
    float keptArea;
  };
  const PixelRect bar{100, 100, 100, 20};
  // The bar's area is 100 x 20 = 2000. The button hides 20 x 20 of it and leaves 1600. The two
  // panels together hide 100..160, so 1200 goes and 800 stays; counting their overlap twice would
  // leave less.
  const Case cases[] = {
      {"nothing over it", {{0, 0, 50, 50}}, 2000},
      {"a panel over all of it", {{0, 0, 400, 400}}, 0},
      {"the top bar over its upper half", {{0, 0, 800, 110}}, 1000},
      {"a button over its middle", {{140, 90, 20, 40}}, 1600},
      {"a corner", {{180, 110, 50, 50}}, 1800},
      {"two panels, overlapping each other", {{0, 0, 150, 200}, {120, 0, 40, 200}}, 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<PixelRect> kept = WidgetPainter::uncovered(bar, c.covers);
    float area = 0;
    for (const PixelRect& piece : kept) area += piece.width * piece.height;
    EXPECT_FLOAT_EQ(area, c.keptArea);
    // Sampled: a point is kept exactly when no cover holds it.
    for (float y = 100.5f; y < 120; y += 1) {
      // Samples lie half a unit off the whole-number edges, so it does not matter to which side an
      // edge belongs.
      for (float x = 100.5f; x < 200; x += 1) {
        bool covered = std::any_of(c.covers.begin(), c.covers.end(), [&](const PixelRect& r) {
          return r.contains({x, y});
        });
        // Holders are counted, not just looked for: two kept pieces over the same point would draw
        // that part of the bar twice.
        int holders = static_cast<int>(std::count_if(kept.begin(), kept.end(), [&](const PixelRect& r) {
          return r.contains({x, y});
        }));
        ASSERT_EQ(holders, covered ? 0 : 1) << x << "," << y;
      }
    }
  }
}

TEST(FontSet, PicksTheRasterAtOrAboveTheSizeAndHasCyrillic) {
  ImGuiContext* context = ImGui::CreateContext();
  FontSet fonts;
  ASSERT_EQ(fonts.build(*ImGui::GetIO().Fonts, 1.0f), "");
  // A raster at least as large as asked is shrunk rather than enlarged when drawn, and the upper
  // bound keeps the choice close. Sizes beyond either end of the set get its smallest or largest
  // raster.
  EXPECT_GE(fonts.pick(20)->FontSize, 20.0f);
  EXPECT_LT(fonts.pick(20)->FontSize, 30.0f);
  EXPECT_GE(fonts.pick(5)->FontSize, FontSet::kSmallestPixels);
  EXPECT_EQ(fonts.pick(1000)->FontSize, fonts.pick(FontSet::kLargestPixels)->FontSize);
  // Ж, ё, W and the long dash. In Unicode, ё lies outside the run from А to я, so a font range
  // could miss it. The lookup without fallback returns null for a missing letter instead of a
  // substitute glyph.
  for (ImWchar letter : {ImWchar(0x0416), ImWchar(0x0451), ImWchar('W'), ImWchar(0x2014)}) {
    EXPECT_NE(fonts.pick(30)->FindGlyphNoFallback(letter), nullptr) << letter;
    EXPECT_NE(fonts.interfaceFont()->FindGlyphNoFallback(letter), nullptr) << letter;
  }
  // The fonts were built for scale 1: a small change is tolerated, while doubling or halving asks
  // for new rasters.
  EXPECT_FALSE(fonts.needsRebuild(1.1f));
  EXPECT_TRUE(fonts.needsRebuild(2.0f));
  EXPECT_TRUE(fonts.needsRebuild(0.5f));
  ImGui::DestroyContext(context);
}

}  // namespace
}  // namespace bs
