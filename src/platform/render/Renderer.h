#pragma once

#include <memory>
#include <string>

#include "platform/core/Vector3.h"
#include "platform/render/GlFunctions.h"
#include "platform/render/IconTextures.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/artkit/Image.h"

struct ImDrawList;

namespace bs {

class FontSet;
class Log;
class Scene;
class WidgetSystem;

// The window's drawing: the scene in 3D, then its widgets through Dear ImGui. Needs a
// current OpenGL 3.3 core context; headless runs never make one.
class Renderer {
 public:
  // Loads the GL entry points through the context's loader and builds the shaders. Null,
  // with the reason in `error`, when the context cannot do what the renderer needs.
  static std::unique_ptr<Renderer> create(GlFunctions::Loader loader, Log& log, std::string& error);

  // Models, sky, sea, particles and beams over the whole drawable.
  void drawScene(Scene& scene, Vector2 drawableSize);
  // World canvases (at their objects) and screen canvases, in window pixels.
  void paintWidgets(Scene& scene, const WidgetSystem& widgets, const FontSet& fonts, ImDrawList& list);
  // Ends the frame's bookkeeping (icon textures not used for a while are freed).
  void endFrame() { icons_->endFrame(); }
  // The pixels of the frame just drawn.
  Image capture(int width, int height) const;

  const GlFunctions& gl() const { return gl_; }
  SceneRenderer& sceneRenderer() { return *scene_; }
  IconTextures& icons() { return *icons_; }

 private:
  Renderer() = default;

  GlFunctions gl_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<IconTextures> icons_;
};

}  // namespace bs
