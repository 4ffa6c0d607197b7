#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/Inspector.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/ViewProjection.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetRect.h"
#include "platform/ui/WidgetSystem.h"
#include "window-pixels/DrawnWindow.h"
#include "window-pixels/PixelChecks.h"

namespace bs::test {
namespace {

// Where the widget system lays a widget out, in window pixels.
PixelRect laidOut(DrawnWindow& window, SceneObject& object) {
  WidgetSystem& widgets = window.widgets();
  PixelRect r = widgets.rectOf(*object.getComponent<WidgetRect>());
  float s = widgets.scale();
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

bool inside(const PixelBox& box, const PixelRect& r, float margin) {
  return box.left >= r.x - margin && box.top >= r.y - margin && box.right <= r.x + r.width + margin &&
         box.bottom <= r.y + r.height + margin;
}

// What drawing the object adds to the frame: the pixels that change when it is hidden.
PixelBox drawnPixels(DrawnWindow& window, SceneObject& object, const Image& shown) {
  object.setActive(false);
  Image hidden = window.still();
  object.setActive(true);
  return changedPixels(shown, hidden);
}

bool nearWhite(Rgb c) { return c.r > 225 && c.g > 225 && c.b > 225; }

// The gallery in a 1280x720 window, a couple of frames in.
class GalleryWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<DrawnWindow>("gallery", 1280, 720);
    ASSERT_EQ(window_->error(), "");
    window_->run(2);
  }
  DrawnWindow& gallery() { return *window_; }

 private:
  std::unique_ptr<DrawnWindow> window_;
};

TEST_F(GalleryWindow, ShowsSkyAboveAndSeaInTheLowerHalf) {
  DrawnWindow& window = gallery();
  Image frame = window.still();
  ASSERT_EQ(frame.width, 1280);
  ASSERT_EQ(frame.height, 720);

  // A blank or single-colour frame has a handful of colours; the gallery has thousands.
  EXPECT_GT(distinctColours(frame), 1000);
  int lowerHalf = 1280 * 360;
  int sea = countPixels(frame, {0, 360, 1280, 360}, looksLikeSea);
  EXPECT_GT(sea, lowerHalf * 35 / 100) << "sea pixels in the lower half: " << sea << " of " << lowerHalf;
  // The strip above the title is sky, which is far lighter than the water.
  int skyStrip = 480 * 10;
  EXPECT_LT(countPixels(frame, {400, 0, 480, 10}, looksLikeSea), skyStrip / 20);
}

TEST_F(GalleryWindow, LabelTextIsDrawnWhereTheLabelIs) {
  DrawnWindow& window = gallery();
  SceneObject* title = window.object("/Canvas/Title");
  ASSERT_NE(title, nullptr);
  Label& label = *title->getComponent<Label>();
  PixelRect rect = laidOut(window, *title);

  Image shown = window.still();
  std::string text = label.text;
  label.text = "";
  Image blank = window.still();
  PixelBox box = changedPixels(shown, blank);
  ASSERT_FALSE(box.empty());
  // The text and its outline stay inside the label's rectangle, centred in it.
  float outline = std::max(1.0f, label.fontSize * window.widgets().scale() / 15.0f) + 1.0f;
  EXPECT_TRUE(inside(box, rect, outline)) << box.text() << " outside the label's " << rect.width << "x"
                                          << rect.height << " at " << rect.x << "," << rect.y;
  EXPECT_NEAR(box.centerX(), rect.x + rect.width * 0.5f, 3.0f);
  EXPECT_GT(box.width(), rect.width / 2) << "a line of 44 letters is most of the title's width";
  // White letters where there were none.
  EXPECT_GT(countPixels(shown, rect, nearWhite), 1500);
  EXPECT_LT(countPixels(blank, rect, nearWhite), 100);

  // Cyrillic letters have glyphs of their own, not the fallback drawn for missing ones.
  label.text = "ЖЁЩЫЮ";
  Image cyrillic = window.still();
  label.text = "?????";
  Image fallback = window.still();
  EXPECT_GT(changedPixels(cyrillic, fallback).count, 300);
  label.text = text;
}

TEST_F(GalleryWindow, HealthBarFacesTheCameraFromAnySide) {
  DrawnWindow& window = gallery();
  SceneObject* bar = window.object("/EnemyShip/CanvasNPC");
  ASSERT_NE(bar, nullptr);
  Camera* camera = SceneRenderer::mainCamera(window.scene());
  ASSERT_NE(camera, nullptr);
  Vector2 size{1280, 720};
  std::optional<Vector2> firstPlace;
  for (int view = 0; view < 2; ++view) {
    SCOPED_TRACE("view " + std::to_string(view));
    ViewProjection seen = SceneRenderer::viewOf(window.scene(), size);
    auto place = seen.toWindow(bar->transform().position(), size);
    ASSERT_TRUE(place.has_value());
    float scale = seen.pixelsPerUnit(place->depth, size.y) / bar->getComponent<Canvas>()->pixelsPerUnit;
    Vector2 expected = bar->getComponent<WidgetRect>()->size * scale;

    PixelBox box = drawnPixels(window, *bar, window.still());
    ASSERT_FALSE(box.empty());
    EXPECT_NEAR(box.centerX(), place->pixel.x, 3.0f);
    EXPECT_NEAR(box.centerY(), place->pixel.y, 3.0f);
    // Square to the view: as wide as the bar's full size at that distance, never foreshortened.
    EXPECT_NEAR(static_cast<float>(box.width()), expected.x, expected.x * 0.1f + 2.0f) << box.text();
    EXPECT_NEAR(static_cast<float>(box.height()), expected.y, expected.y * 0.2f + 2.0f) << box.text();

    if (firstPlace) {
      EXPECT_GT(std::fabs(place->pixel.x - firstPlace->x), 20.0f) << "the camera did not go round";
    }
    firstPlace = place->pixel;
    // A quarter turn round the island.
    camera->orbitSpeed = 90.0f;
    window.run(60);
    camera->orbitSpeed = 0.0f;
  }
}

struct WindowSize {
  int width;
  int height;
};

class WidgetHits : public ::testing::TestWithParam<WindowSize> {};

TEST_P(WidgetHits, HitTestsMatchWhereWidgetsAreDrawn) {
  WindowSize size = GetParam();
  DrawnWindow window("gallery", size.width, size.height);
  ASSERT_EQ(window.error(), "");
  window.run(2);
  Image shown = window.still();
  ASSERT_EQ(shown.width, size.width);

  // Anchored to every side of the screen, so a wrong canvas width shows.
  const char* paths[] = {"/Canvas/ZoomButton", "/Canvas/Slider", "/Canvas/Fills/Radial",
                         "/Canvas/IconPanel/Icon_icon_ferm", "/Canvas/IconPanel/Icon_crew_5"};
  WidgetSystem& widgets = window.widgets();
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    SceneObject* widget = window.object(path);
    ASSERT_NE(widget, nullptr);
    PixelRect rect = laidOut(window, *widget);
    PixelBox box = drawnPixels(window, *widget, shown);
    ASSERT_FALSE(box.empty());
    EXPECT_TRUE(inside(box, rect, 2.0f)) << box.text() << " outside " << rect.width << "x" << rect.height << " at "
                                         << rect.x << "," << rect.y;
    EXPECT_GT(box.width(), rect.width / 2) << box.text();
    EXPECT_GT(box.height(), rect.height / 2) << box.text();

    Vector2 middle{box.centerX(), box.centerY()};
    EXPECT_EQ(widgets.hitTest(window.scene(), widgets.toCanvas(middle)).object, widget);
    Vector2 beside{rect.x - 3.0f, middle.y};
    EXPECT_NE(widgets.hitTest(window.scene(), widgets.toCanvas(beside)).object, widget);
  }

  // A click where the button is drawn presses it.
  SceneObject* zoomButton = window.object("/Canvas/ZoomButton");
  ASSERT_NE(zoomButton, nullptr);
  Camera* camera = SceneRenderer::mainCamera(window.scene());
  ASSERT_NE(camera, nullptr);
  PixelBox button = drawnPixels(window, *zoomButton, shown);
  float zoom = camera->zoom;
  Vector2 middle{button.centerX(), button.centerY()};
  widgets.pointerMove(window.scene(), middle);
  EXPECT_TRUE(widgets.pointerDown(window.scene(), middle));
  widgets.pointerUp(window.scene(), middle);
  window.run(1);
  EXPECT_LT(camera->zoom, zoom);
}

TEST_F(GalleryWindow, ResizedWindowDrawsAndLaysOutAtItsNewSize) {
  DrawnWindow& window = gallery();
  Window& shown = window.session().window();
  // The display server answers a resize in its own time.
  auto settle = [] {
    for (int i = 0; i < 10; ++i) {
      SDL_PumpEvents();
      SDL_Delay(20);
    }
  };
  SDL_SetWindowSize(shown.handle(), 800, 600);
  settle();
  ASSERT_EQ(shown.size().x, 800.0f);

  Image frame = window.still();
  ASSERT_EQ(frame.width, 800);
  ASSERT_EQ(frame.height, 600);
  // The right-anchored button follows the right edge.
  SceneObject* button = window.object("/Canvas/ZoomButton");
  ASSERT_NE(button, nullptr);
  PixelRect rect = laidOut(window, *button);
  EXPECT_NEAR(rect.x + rect.width, 800.0f - 30.0f * 600.0f / 1080.0f, 1.0f);
  PixelBox box = drawnPixels(window, *button, frame);
  EXPECT_TRUE(inside(box, rect, 2.0f)) << box.text() << " outside " << rect.width << "x" << rect.height << " at "
                                       << rect.x << "," << rect.y;
  EXPECT_GT(countPixels(frame, {0, 300, 800, 300}, looksLikeSea), 800 * 300 * 35 / 100);

  // F11's toggle, there and back. The sizes it gives are the display server's business: Xvfb
  // without a window manager never resizes the window it reports as fullscreen.
  shown.toggleFullscreen();
  settle();
  EXPECT_TRUE(shown.fullscreen());
  shown.toggleFullscreen();
  settle();
  EXPECT_FALSE(shown.fullscreen());
}

// F1's inspector over the game: every object of the gallery selected in turn, so the field
// of every component type the gallery uses is drawn once.
TEST_F(GalleryWindow, InspectorShowsEveryObjectOverTheGame) {
  DrawnWindow& window = gallery();
  Image game = window.still();
  Inspector inspector;
  inspector.toggle();
  std::vector<SceneObject*> objects;
  window.scene().forEachObject([&](SceneObject& object) {
    objects.push_back(&object);
    return true;
  });
  ASSERT_GT(objects.size(), 50u);
  Image shown;
  for (SceneObject* object : objects) {
    inspector.select(object);
    shown = window.still(&inspector);
  }
  // Its window sits at the top left, over the game, and leaves the rest as it was.
  PixelBox box = changedPixels(game, shown);
  ASSERT_FALSE(box.empty());
  EXPECT_LT(box.left, 40);
  EXPECT_LT(box.top, 40);
  EXPECT_LT(box.right, 640);
  EXPECT_GT(box.count, 100 * 100);
  EXPECT_EQ(inspector.selected(), objects.back());
}

INSTANTIATE_TEST_SUITE_P(TwoWindowSizes, WidgetHits, ::testing::Values(WindowSize{1280, 720}, WindowSize{1024, 768}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace bs::test
