/*
 * Opens a window with everything needed to draw in it, then draws and captures frames. Opening
 * makes the window, the renderer and the widget overlay in that order, since the later steps need
 * the window's GL context; a step that fails leaves the session empty and fills the error instead.
 * Each frame draws the scene first and lays the widgets and the inspector over it.
 */
#include "app/WindowSession.h"

#include "app/Inspector.h"
#include "platform/scene/Engine.h"
#include "platform/ui/WidgetSystem.h"

namespace bs {

WindowSession::OpenResult WindowSession::open(const Window::Settings& settings, Log& log) {
  OpenResult result;
  Window::OpenResult opened = Window::open(settings);
  if (!opened.window) {
    result.error = opened.error;
    return result;
  }
  std::unique_ptr<WindowSession> session(new WindowSession());
  session->window_ = std::move(opened.window);
  std::string error;
  session->renderer_ = Renderer::create(&Window::glProcAddress, log, error);
  if (!session->renderer_) {
    result.error = "cannot draw in this window: " + error;
    return result;
  }
  Vector2 size = session->window_->size();
  // Widgets are sized against a height of 1080, so a window 1620 high gives 1.5.
  float scale = size.y / 1080.0f;
  error = session->overlay_.init(session->window_->handle(), session->window_->glContext(), scale);
  if (!error.empty()) {
    result.error = "cannot draw the widgets: " + error;
    return result;
  }
  result.session = std::move(session);
  return result;
}

WindowSession::~WindowSession() = default;

void WindowSession::drawFrame(Engine& engine, WidgetSystem& widgets, Inspector* inspector) {
  Vector2 size = window_->size();
  widgets.setWindowSize(static_cast<int>(size.x), static_cast<int>(size.y));
  Scene& scene = engine.scene();
  renderer_->drawScene(scene, window_->drawableSize());
  overlay_.beginFrame(widgets.scale());
  // The widgets go into the overlay's own draw list, so this has to stay between its beginFrame
  // and endFrame.
  renderer_->paintWidgets(scene, widgets, overlay_.fonts(), overlay_.backgroundList());
  if (inspector && inspector->open()) inspector->draw(engine);
  overlay_.endFrame();
  renderer_->endFrame();
}

Image WindowSession::capture() const {
  Vector2 drawable = window_->drawableSize();
  return renderer_->capture(static_cast<int>(drawable.x), static_cast<int>(drawable.y));
}

}  // namespace bs
