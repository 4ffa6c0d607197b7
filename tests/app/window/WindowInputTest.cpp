#include <gtest/gtest.h>

#include <SDL.h>

#include "PressCounter.h"
#include "app/WindowInput.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/WidgetSystem.h"

namespace bs::test {
namespace {

SDL_Event mouseButton(bool down, int x, int y) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = 0;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(bool down, SDL_Scancode code, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// A 1280 x 720 window with a 200 x 100 button at the canvas centre (window pixels 573..707,
// 327..393) and a main camera.
class WindowInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.log().setEcho(false);
    engine.addTag("MainCamera");
    registerUiComponents(engine.types());
    registerRenderComponents(engine.types());
    PressCounter::registerType(engine.types());
    Scene& scene = engine.scene();
    SceneObject& target = scene.createObject("Target");
    counter = &target.addComponent<PressCounter>();
    SceneObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<Canvas>();
    SceneObject& button = scene.createObject("Button", &canvas);
    button.addComponent<WidgetRect>().size = {200, 100};
    button.addComponent<Button>().onClick = {target.handle(), "PressCounter", "Press"};
    SceneObject& eye = scene.createObject("Camera");
    eye.setTag("MainCamera");
    camera = &eye.addComponent<Camera>();
    widgets.setWindowSize(1280, 720);
  }
  WindowInput::Outcome send(const SDL_Event& event, bool overlayPointer = false, bool overlayKeys = false) {
    WindowInput::Outcome outcome;
    input.handle(event, {engine.scene(), widgets, actions, {1280, 720}, overlayPointer, overlayKeys}, outcome);
    return outcome;
  }

  Engine engine;
  WidgetSystem widgets;
  Input actions;
  WindowInput input;
  PressCounter* counter = nullptr;
  Camera* camera = nullptr;
};

TEST_F(WindowInputTest, MouseClicksReachTheButtonUnderThePointer) {
  send(mouseButton(true, 640, 360));
  send(mouseButton(false, 640, 360));
  EXPECT_EQ(counter->presses, 1);
  send(mouseButton(true, 560, 360));  // just left of the button
  send(mouseButton(false, 560, 360));
  EXPECT_EQ(counter->presses, 1);
  // The inspector holding the pointer keeps the click from the game.
  send(mouseButton(true, 640, 360), true);
  send(mouseButton(false, 640, 360), true);
  EXPECT_EQ(counter->presses, 1);
  // Mouse events SDL makes up from touches are not counted twice.
  SDL_Event fake = mouseButton(true, 640, 360);
  fake.button.which = SDL_TOUCH_MOUSEID;
  send(fake);
  fake.type = SDL_MOUSEBUTTONUP;
  send(fake);
  EXPECT_EQ(counter->presses, 1);
}

TEST_F(WindowInputTest, OneFingerActsAsThePointer) {
  send(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
  send(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));  // a second finger is ignored
  send(finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
  send(finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  EXPECT_EQ(counter->presses, 1);
  // Sliding off the button before lifting cancels, as on a phone.
  send(finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f));
  send(finger(SDL_FINGERMOTION, 9, 0.9f, 0.9f));
  send(finger(SDL_FINGERUP, 9, 0.9f, 0.9f));
  EXPECT_EQ(counter->presses, 1);
}

TEST_F(WindowInputTest, KeysBecomeActionsAndTheWheelAndPlusMinusZoom) {
  send(key(true, SDL_SCANCODE_Q));
  EXPECT_TRUE(actions.held("FireLeft"));
  send(key(true, SDL_SCANCODE_Q, true));  // repeats change nothing
  send(key(false, SDL_SCANCODE_Q));
  EXPECT_FALSE(actions.held("FireLeft"));
  // Keys typed into the inspector are not the game's.
  send(key(true, SDL_SCANCODE_W), false, true);
  EXPECT_FALSE(actions.held("Ahead"));

  float zoom = camera->zoom;
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;  // away from the player: closer
  send(wheel);
  EXPECT_LT(camera->zoom, zoom);
  zoom = camera->zoom;
  send(key(true, SDL_SCANCODE_MINUS));
  EXPECT_GT(camera->zoom, zoom);
  zoom = camera->zoom;
  send(key(true, SDL_SCANCODE_EQUALS, true));  // held + keeps zooming
  EXPECT_LT(camera->zoom, zoom);
}

TEST_F(WindowInputTest, WindowKeysAndClosingTellTheLoop) {
  EXPECT_TRUE(send(key(true, SDL_SCANCODE_F11)).toggleFullscreen);
  EXPECT_FALSE(send(key(true, SDL_SCANCODE_F11, true)).toggleFullscreen);
  EXPECT_TRUE(send(key(true, SDL_SCANCODE_F1)).toggleInspector);
  EXPECT_TRUE(send(key(true, SDL_SCANCODE_F1), false, true).toggleInspector);  // F1 always closes it again
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_TRUE(send(quit).quit);
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  EXPECT_TRUE(send(close).quit);
  // Losing the focus lets go of held keys, so the ship does not sail on alone.
  send(key(true, SDL_SCANCODE_D));
  SDL_Event blur{};
  blur.type = SDL_WINDOWEVENT;
  blur.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  send(blur);
  EXPECT_FALSE(actions.held("Right"));
}

}  // namespace
}  // namespace bs::test
