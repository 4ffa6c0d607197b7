#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Vector3.h"

struct SDL_Window;

namespace bs {

// The desktop window with its OpenGL 3.3 core context (vsync on where the driver has it).
// Owns SDL's video and game-controller subsystems while it lives.
class Window {
 public:
  struct Settings {
    int width = 1280;   // window pixels
    int height = 720;
    bool fullscreen = false;
    const char* title = "Broadside";
  };
  struct OpenResult {
    std::unique_ptr<Window> window;
    std::string error;  // why there is no window, for the player
  };

  static OpenResult open(const Settings& settings);
  // Why no window could be opened here (no display, or one that shows nothing), or nothing:
  // asked before anything else starts, so that is the one message a player sees.
  static std::optional<std::string> displayProblem();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  SDL_Window* handle() const { return window_; }
  void* glContext() const { return context_; }
  // In window coordinates (what pointer events use) and in framebuffer pixels.
  Vector2 size() const;
  Vector2 drawableSize() const;
  bool fullscreen() const;
  void setFullscreen(bool on);
  void toggleFullscreen() { setFullscreen(!fullscreen()); }
  void swap();

  // The GL loader for the renderer.
  static void* glProcAddress(const char* name);

 private:
  Window() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace bs
