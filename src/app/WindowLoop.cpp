#include "app/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include <SDL.h>

#include "app/Application.h"
#include "app/Inspector.h"
#include "app/WindowInput.h"
#include "app/WindowSession.h"
#include "autopilot/Autopilot.h"
#include "platform/core/Log.h"
#include "platform/render/Screenshot.h"

namespace bs {

namespace {

using RealClock = std::chrono::steady_clock;

constexpr float kLongestFrame = 0.1f;            // seconds of real time one frame may advance the game
constexpr float kShortestFrame = 1.0f / 240.0f;  // seconds; keeps a loop without vsync from spinning
constexpr float kIconPatience = 10.0f;           // seconds a screenshot waits at most for icons being drawn

float secondsBetween(RealClock::time_point from, RealClock::time_point to) {
  return std::chrono::duration<float>(to - from).count();
}

int fail(const std::string& message) {
  std::fprintf(stderr, "broadside: %s\n", message.c_str());
  return 2;
}

}  // namespace

int runWindow(Application& application) {
  const CommandLine& options = application.options();
  Engine& engine = application.engine();
  WindowSession::OpenResult opened = WindowSession::open(
      {options.windowWidth, options.windowHeight, options.fullscreen, "Broadside"}, engine.log());
  if (!opened.session) return fail(opened.error);
  WindowSession& session = *opened.session;
  Window& window = session.window();
  WidgetSystem& widgets = application.widgets();

  WindowInput input;
  Inspector inspector;
  RealClock::time_point start = RealClock::now();
  RealClock::time_point last = start;
  long long frames = 0;
  // With --verbose: how fast the window drew and so how fast game time ran against real time.
  auto report = [&] {
    float seconds = secondsBetween(start, RealClock::now());
    if (!(seconds > 0.0f)) return;
    double rate = static_cast<double>(frames) / seconds;
    double gameSeconds = engine.time().sinceStart;
    engine.log().info("window: " + std::to_string(frames) + " frames in " + std::to_string(seconds) + " s (" +
                      std::to_string(rate) + " a second); game time ran " + std::to_string(gameSeconds / seconds) +
                      " times real time");
  };
  while (!engine.quitRequested()) {
    WindowInput::Outcome outcome;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      session.overlay().processEvent(event);
      // A person's key or press takes the helm back from the autopilot at once.
      bool person = event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN ||
                    event.type == SDL_CONTROLLERBUTTONDOWN;
      if (person && application.autopilot()) {
        application.setAutopilot(false);
        engine.log().info("autopilot: control handed back to the player");
      }
      bool overlayPointer = inspector.open() && session.overlay().wantsPointer();
      bool overlayKeys = inspector.open() && session.overlay().wantsKeyboard();
      input.handle(event, {engine.scene(), widgets, application.input(), window.size(), overlayPointer, overlayKeys},
                   outcome);
    }
    if (outcome.quit) engine.quit();
    if (outcome.toggleFullscreen) window.toggleFullscreen();
    if (outcome.toggleInspector) inspector.toggle();

    RealClock::time_point now = RealClock::now();
    float elapsed = secondsBetween(last, now);
    if (elapsed < kShortestFrame) {
      std::this_thread::sleep_for(std::chrono::duration<float>(kShortestFrame - elapsed));
      now = RealClock::now();
      elapsed = secondsBetween(last, now);
    }
    last = now;
    Vector2 size = window.size();
    widgets.setWindowSize(static_cast<int>(size.x), static_cast<int>(size.y));
    // --frame-time in a window gives every drawn frame that much game time: a fast-forward
    // for watching days pass (the engine still runs at most 8 fixed steps a frame).
    application.frame(options.frameTime ? *options.frameTime : std::min(elapsed, kLongestFrame));
    if (engine.quitRequested()) break;
    session.drawFrame(engine, widgets, &inspector);
    ++frames;

    if (options.screenshot) {
      float waited = secondsBetween(start, RealClock::now());
      // A picture with icons still missing would not show the screen as a player sees it.
      bool ready = waited >= options.screenshotAfter && (!session.iconsPending() || waited >= options.screenshotAfter + kIconPatience);
      if (ready) {
        std::string failure = Screenshot::writePng(session.capture(), *options.screenshot);
        if (!failure.empty()) return fail(failure);
        // The answer to the command, so it is printed whatever the log shows.
        std::printf("screenshot written to %s\n", options.screenshot->c_str());
        report();
        return 0;
      }
    }
    session.show();
  }
  report();
  return 0;
}

}  // namespace bs
