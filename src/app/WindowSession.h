#pragma once

#include <memory>
#include <string>

#include "app/Window.h"
#include "platform/render/ImGuiBridge.h"
#include "platform/render/Renderer.h"
#include "platform/render/artkit/Image.h"

namespace bs {

class Engine;
class Inspector;
class Log;
class WidgetSystem;

// A window ready to draw: the window and its context, the renderer and the widget layer.
// The window loop runs one; tests and benchmarks open one to draw scenes and read pixels.
class WindowSession {
 public:
  struct OpenResult {
    std::unique_ptr<WindowSession> session;
    std::string error;  // for the player: what is missing
  };
  static OpenResult open(const Window::Settings& settings, Log& log);

  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;
  ~WindowSession();

  // Draws the engine's current scene and its widgets (and the inspector when given and
  // open) into the back buffer. Takes the window's size into the widget system first.
  void drawFrame(Engine& engine, WidgetSystem& widgets, Inspector* inspector = nullptr);
  // The frame just drawn (before it is shown).
  Image capture() const;
  void show() { window_->swap(); }
  // Waits for icons still being drawn, so the next frame shows them all.
  void finishPendingIcons() { renderer_->icons().finishPending(); }
  bool iconsPending() const { return renderer_->icons().pending() > 0; }

  Window& window() { return *window_; }
  Renderer& renderer() { return *renderer_; }
  ImGuiBridge& overlay() { return overlay_; }

 private:
  WindowSession() = default;

  // Destroyed in reverse: the widget layer and renderer go before the GL context.
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
  ImGuiBridge overlay_;
};

}  // namespace bs
