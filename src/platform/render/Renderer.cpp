/*
 * Ties together the two halves of a window's picture: the 3D scene, passed on to SceneRenderer,
 * and the widgets, painted into an ImGui draw list. Creation runs in stages, entry points, version
 * check, shaders, then icons, and stops at the first failure. Both halves derive their camera from
 * SceneRenderer::viewOf, which keeps world canvases over their objects.
 */
#include "platform/render/Renderer.h"

#include <cstdio>

#include "platform/render/Screenshot.h"
#include "platform/render/WidgetPainter.h"
#include "platform/render/artkit/IconKit.h"
#include "platform/scene/Scene.h"
#include "platform/ui/WidgetSystem.h"

namespace bs {

std::unique_ptr<Renderer> Renderer::create(GlFunctions::Loader loader, Log& log, std::string& error) {
  std::unique_ptr<Renderer> renderer(new Renderer());
  std::string missing = renderer->gl_.load(loader);
  if (!missing.empty()) {
    error = "the OpenGL driver lacks " + missing;
    return nullptr;
  }
  // Asked only after loading, since the query itself is a loaded entry point. A 3.2 context is
  // refused; 4.0 passes on its major number alone.
  GLint major = 0, minor = 0;
  renderer->gl_.getIntegerv(GL_MAJOR_VERSION, &major);
  renderer->gl_.getIntegerv(GL_MINOR_VERSION, &minor);
  if (major < 3 || (major == 3 && minor < 3)) {
    error = "OpenGL 3.3 is needed, the driver gives " + std::to_string(major) + "." + std::to_string(minor);
    return nullptr;
  }
  renderer->scene_ = std::make_unique<SceneRenderer>(renderer->gl_, log);
  error = renderer->scene_->init();
  if (!error.empty()) return nullptr;
  renderer->icons_ = std::make_unique<IconTextures>(
      renderer->gl_, log, [](std::string_view name, int width, int height) { return IconKit::build(name, width, height); });
  return renderer;
}

void Renderer::drawScene(Scene& scene, Vector2 drawableSize) { scene_->draw(scene, drawableSize); }

void Renderer::paintWidgets(Scene& scene, const WidgetSystem& widgets, const FontSet& fonts, ImDrawList& list) {
  WidgetPainter painter(fonts, icons_.get());
  Vector2 window = widgets.windowSize();
  // Computed again for the window's size, because widgets are laid out in window pixels, which can
  // differ from the drawable's on dense screens.
  ViewProjection view = SceneRenderer::viewOf(scene, window);
  painter.paintWorld(scene, view, window, list, WidgetPainter::screenSurfaces(scene, widgets));
  painter.paintScreen(scene, widgets, list);
}

Image Renderer::capture(int width, int height) const { return Screenshot::capture(gl_, width, height); }

}  // namespace bs
