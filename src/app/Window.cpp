#include "app/Window.h"

#include <string_view>

#include <SDL.h>

#include "platform/core/QuietStandardError.h"

namespace bs {

namespace {
// SDL counts starts and quits per subsystem, so the same mask must be used for both.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;

// SDL falls back to a driver that shows nothing when no display answers; a game running
// unseen would look hung. Those drivers are used only when asked for by SDL_VIDEODRIVER
// (tests and benchmarks draw offscreen on purpose).
bool unseenDriverNotAskedFor() {
  const char* chosen = SDL_GetCurrentVideoDriver();
  if (!chosen) return true;
  std::string_view driver(chosen);
  if (driver != "offscreen" && driver != "dummy") return false;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return !asked || std::string_view(asked).find(driver) == std::string_view::npos;
}

// Starts SDL's video; on failure says why, with the subsystem left stopped.
std::optional<std::string> startVideo() {
  int started = 0;
  {
    // Display libraries print their search for a display to the terminal.
    QuietStandardError quiet;
    started = SDL_InitSubSystem(kSubsystems);
  }
  if (started != 0) {
    return std::string("no display to open a window on (") + SDL_GetError() +
           "); run with --headless to play without a window";
  }
  if (unseenDriverNotAskedFor()) {
    SDL_QuitSubSystem(kSubsystems);
    return std::string("no display to open a window on (DISPLAY is not set or no display answers); "
                       "run with --headless to play without a window");
  }
  return std::nullopt;
}
}  // namespace

std::optional<std::string> Window::displayProblem() {
  if (auto problem = startVideo()) return problem;
  SDL_QuitSubSystem(kSubsystems);
  return std::nullopt;
}

Window::OpenResult Window::open(const Settings& settings) {
  OpenResult result;
  // Touch arrives as finger events of its own; synthesized mouse clicks would count twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (auto problem = startVideo()) {
    result.error = *problem;
    return result;
  }
  std::unique_ptr<Window> window(new Window());
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window->window_ = SDL_CreateWindow(settings.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                     settings.height, flags);
  if (!window->window_) {
    result.error = std::string("the window could not be opened (") + SDL_GetError() +
                   "); run with --headless to play without a window";
    return result;
  }
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (!window->context_) {
    result.error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() +
                   "); run with --headless to play without a window";
    return result;
  }
  SDL_GL_MakeCurrent(window->window_, window->context_);
  SDL_GL_SetSwapInterval(1);
  result.window = std::move(window);
  return result;
}

Window::~Window() {
  // The context goes before its window. Either can be null when open() gave up halfway.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(kSubsystems);
}

Vector2 Window::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this one test covers
// both kinds.
bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::setFullscreen(bool on) { SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

void Window::swap() { SDL_GL_SwapWindow(window_); }

// Needs a current context on some platforms, so call it after open() has succeeded.
void* Window::glProcAddress(const char* name) { return SDL_GL_GetProcAddress(name); }

}  // namespace bs
