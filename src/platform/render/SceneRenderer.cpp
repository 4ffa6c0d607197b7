/*
 * Turns a scene into one frame: works out the view, sorts the visible components into per-pass
 * lists, then runs the passes in a fixed order. Gathering needs the view for culling, and the
 * lantern step needs the view, the light and the gathered lists, so draw() sets these up before
 * any pass. Opaque models, sea and sky come first and blended models, particles and beams follow.
 * Particles and the baked shore persist between frames; the lists are refilled each time.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/core/MathConstants.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SeaSurface.h"
#include "platform/scene/EngineTags.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace bs {

namespace {
// Alpha is left as it is, and channels may pass 1.
Color brighter(Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }
}  // namespace

SceneRenderer::SceneRenderer(const GlFunctions& gl, Log& log) : gl_(gl), log_(log), meshes_(gl, log) {}

std::string SceneRenderer::init() {
  // Building the list runs all five init calls before the first result is looked at, so a failure
  // in one does not stop the others from compiling; only the earliest error in this order is
  // returned.
  for (std::string error : {meshPass_.init(gl_), seaPass_.init(gl_), skyPass_.init(gl_), particlePass_.init(gl_),
                            beamPass_.init(gl_)}) {
    if (!error.empty()) return error;
  }
  return "";
}

Camera* SceneRenderer::mainCamera(Scene& scene) {
  // A tagged object without a Camera is passed over rather than ending the search.
  for (SceneObject* object : scene.findAllWithTag(EngineTags::kCamera)) {
    if (Camera* camera = object->getComponent<Camera>()) return camera;
  }
  return scene.findComponent<Camera>();
}

ViewProjection SceneRenderer::viewOf(Scene& scene, Vector2 drawableSize) {
  // A drawable of zero height would divide by zero, so 16:9 stands in.
  float aspect = drawableSize.y > 0 ? drawableSize.x / drawableSize.y : 16.0f / 9.0f;
  if (Camera* camera = mainCamera(scene)) {
    const Transform& at = camera->transform();
    return ViewProjection::fromPose(at.position(), at.rotation(), camera->verticalFieldOfView(aspect), aspect,
                                    camera->nearClip, camera->farClip);
  }
  // Looking along -eye from eye points straight at the origin.
  Vector3 eye{0.0f, 40.0f, -60.0f};
  return ViewProjection::fromPose(eye, Quaternion::lookRotation(-eye), 50.0f, aspect, 0.5f, 2500.0f);
}

SkyLighting SceneRenderer::lightOf(Scene& scene) {
  // The first sun found wins and later ones are ignored; a scene without one gets plain daylight.
  for (Light* light : scene.findComponents<Light>()) {
    if (light->kind != Light::Kind::Sun) continue;
    return SkyLighting::fromSun(light->transform().forward(), light->color, light->intensity);
  }
  return SkyLighting::daylight();
}

// The mesh's bounds, as a sphere placed by the model matrix, against the frame's view.
bool SceneRenderer::mayShow(const MeshLibrary::Entry& mesh, const glm::mat4& model) const {
  const MeshBounds& bounds = mesh.data.bounds;
  Vector3 middle = bounds.center();
  glm::vec4 center = model * glm::vec4(middle.x, middle.y, middle.z, 1.0f);
  // The columns' lengths are the scale on each axis. The largest is used so the sphere still
  // encloses a mesh stretched unevenly: a 2 x 2 x 2 box scaled by (1, 3, 1) gets radius 1.73 x 3 =
  // 5.2, too big rather than too small, so nothing visible is dropped.
  float scale =
      std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
  float radius = bounds.size().length() * 0.5f * scale;
  return frame_.view.mayShow({center.x, center.y, center.z}, radius);
}

void SceneRenderer::gather(Scene& scene) {
  opaque_.clear();
  translucent_.clear();
  beams_.clear();
  lanterns_.clear();
  covering_.clear();
  glowing_.clear();
  sea_ = nullptr;
  // Game time, so particles stand still when the step is zero.
  float step = scene.time().deltaTime;
  scene.forEachObject(
      [&](SceneObject& object) {
        for (const auto& owned : object.components()) {
          Component* component = owned.get();
          if (auto* renderer = dynamic_cast<MeshRenderer*>(component)) {
            if (!renderer->visible || renderer->mesh.empty()) continue;
            const MeshLibrary::Entry* mesh = meshes_.get(renderer->mesh);
            if (!mesh) continue;
            glm::mat4 model = ViewProjection::modelMatrix(object.transform());
            if (!mayShow(*mesh, model)) continue;  // llvmpipe would shade and clip its vertices
            MeshPass::Item item{mesh, model, renderer->tint, std::clamp(renderer->emission, 0.0f, 1.0f)};
            (renderer->tint.a < 0.999f ? translucent_ : opaque_).push_back(item);
          } else if (auto* emitter = dynamic_cast<ParticleEmitter*>(component)) {
            // Emitters are not culled: their particles must go on ageing while out of view.
            const Transform& at = object.transform();
            particles_.update(*emitter, at.position(), at.rotation(), true, step);
          } else if (auto* light = dynamic_cast<Light*>(component)) {
            if (light->kind == Light::Kind::Lantern) {
              lanterns_.push_back({object.transform().position(),
                                   brighter(light->color, std::clamp(light->intensity, 0.0f, 8.0f)),
                                   std::clamp(light->range, 1.0f, 2000.0f)});
              continue;
            }
            if (light->kind != Light::Kind::Beam) continue;
            // Clamped before the tangent, which grows without bound as the full angle nears 180
            // degrees. A range of 100 and an angle of 60 give a far radius of 100 x tan(30) =
            // 57.7, and the scale below applies both to the beam's model.
            float range = std::clamp(light->range, 1.0f, 2000.0f);
            float angle = std::clamp(light->angle, 1.0f, 120.0f);
            float radius = range * std::tan(angle * 0.5f * kRadiansPerDegree);
            glm::mat4 model = ViewProjection::modelMatrix(object.transform());
            model = glm::scale(model, glm::vec3(radius, radius, range));
            beams_.push_back({model, light->color, std::clamp(light->intensity, 0.0f, 8.0f)});
          } else if (auto* sea = dynamic_cast<SeaSurface*>(component)) {
            // One sea is drawn, the first met; others are ignored.
            if (!sea_) {
              sea_ = sea;
              seaCenter_ = object.transform().position();
            }
          }
        }
        return true;
      },
      false);
  // Has to follow the whole walk, since it treats emitters not visited by then as hidden or gone.
  // Collecting comes last so the sprites show this frame's positions.
  particles_.finishFrame(step);
  particles_.collect(covering_, glowing_);
}

// Gathers the world-space triangles of everything tagged as land, children included, and bakes the
// distance to shore from them. It relies on seaCenter_ from the gather of the same frame.
void SceneRenderer::bakeShore(Scene& scene, SeaSurface& sea) {
  std::vector<ShoreDistanceField::Triangle> ground;
  for (SceneObject* land : scene.findAllWithTag(EngineTags::kLand)) {
    std::vector<SceneObject*> pending{land};
    while (!pending.empty()) {
      SceneObject* object = pending.back();
      pending.pop_back();
      // Skipping a removed or inactive child skips its whole subtree, as its children are never
      // queued.
      for (const auto& child : object->children()) {
        if (!child->removed() && child->activeSelf()) pending.push_back(child.get());
      }
      auto* renderer = object->getComponent<MeshRenderer>();
      if (!renderer) continue;
      const MeshLibrary::Entry* mesh = meshes_.get(renderer->mesh);
      if (!mesh) continue;
      glm::mat4 model = ViewProjection::modelMatrix(object->transform());
      auto world = [&](std::uint32_t index) {
        const Vector3& p = mesh->data.vertices[index].position;
        glm::vec4 w = model * glm::vec4(p.x, p.y, p.z, 1.0f);
        return Vector3{w.x, w.y, w.z};
      };
      const auto& indices = mesh->data.indices;
      // Steps by whole triangles and drops an incomplete tail: 7 indices give two triangles.
      for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        ground.push_back({world(indices[i]), world(indices[i + 1]), world(indices[i + 2])});
      }
    }
  }
  ShoreDistanceField::Settings settings;
  settings.size = std::clamp(sea.size, 10.0f, 20000.0f);
  settings.center = {seaCenter_.x, seaCenter_.z};
  settings.waterLevel = seaCenter_.y;
  // About a unit a cell, within what a frame at load can afford.
  settings.resolution = std::clamp(static_cast<int>(settings.size), 64, 512);
  seaPass_.setShore(ShoreDistanceField::bake(ground, settings));
  bakedSea_ = Handle<Component>(&sea);
}

void SceneRenderer::lightLanterns() {
  float lit = frame_.light.lamplight;
  frame_.lampCount = 0;
  // By day no lamp slot is filled and no glow is added; the count was zeroed above so last night's
  // lamps do not linger.
  if (lit <= 0.01f) return;
  Vector3 eye = frame_.view.position;
  auto nearer = [&](const FrameContext::Lamp& a, const FrameContext::Lamp& b) {
    return Vector3::distance(a.position, eye) < Vector3::distance(b.position, eye);
  };
  std::size_t slots = std::min<std::size_t>(lanterns_.size(), FrameContext::kLamps);
  // Only the nearest few need ordering, and the rest are left in no particular order.
  std::partial_sort(lanterns_.begin(), lanterns_.begin() + static_cast<std::ptrdiff_t>(slots), lanterns_.end(), nearer);
  for (std::size_t i = 0; i < slots; ++i) {
    FrameContext::Lamp lamp = lanterns_[i];
    lamp.color = brighter(lamp.color, lit);
    frame_.lamps[i] = lamp;
  }
  frame_.lampCount = static_cast<int>(slots);
  // Every lantern glows, the far ones too: that is how a ship is seen coming at night.
  for (const FrameContext::Lamp& lamp : lanterns_) {
    Color glow = brighter(lamp.color, 0.55f * lit);
    glow.a = std::min(1.0f, lit);
    // The glow's size follows the range within limits: range 20 gives 2.8, range 2 is raised to
    // 0.5, and beyond about 29 it stays at 4.
    glowing_.push_back({lamp.position, std::clamp(lamp.range * 0.14f, 0.5f, 4.0f), glow});
  }
}

void SceneRenderer::draw(Scene& scene, Vector2 drawableSize) {
  frame_.view = viewOf(scene, drawableSize);  // first: the gather leaves out what it cannot see
  gather(scene);
  frame_.light = lightOf(scene);
  // Wrapped each hour while still a double, so the float keeps enough precision for smooth waves
  // after a long run. It uses unscaled time, unlike the particles.
  frame_.seconds = static_cast<float>(std::fmod(scene.time().unscaledSinceStart, 3600.0));
  frame_.drawableSize = drawableSize;
  lightLanterns();

  const GlFunctions& gl = gl_;
  gl.viewport(0, 0, static_cast<int>(drawableSize.x), static_cast<int>(drawableSize.y));
  const Color& sky = frame_.light.horizon;
  gl.clearColor(sky.r, sky.g, sky.b, 1.0f);
  // Depth writes must be on before the clear, because GL's depth mask applies to clearing too.
  gl.depthMask(GL_TRUE);
  gl.clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gl.enable(GL_DEPTH_TEST);
  gl.depthFunc(GL_LESS);
  gl.enable(GL_CULL_FACE);
  gl.cullFace(GL_BACK);
  // Clockwise triangles face front, matching how the sea grid is wound; with GL's default the
  // wrong sides would be culled.
  gl.frontFace(GL_CW);
  gl.disable(GL_BLEND);

  meshPass_.draw(frame_, opaque_, false);
  if (sea_) {
    // The bake is keyed on the sea component alone: a different one triggers it, while later
    // changes to its size or to the land do not.
    if (bakedSea_.get() != sea_) bakeShore(scene, *sea_);
    seaPass_.draw(frame_, *sea_, seaCenter_);
  }
  // Last of the solid passes, so its pixels are shaded only where nothing else is.
  skyPass_.draw(frame_);
  meshPass_.draw(frame_, translucent_, true);
  particlePass_.draw(frame_, covering_, false);
  particlePass_.draw(frame_, glowing_, true);
  beamPass_.draw(frame_, beams_);

  // Leaves depth testing and culling off for whatever is drawn over the scene next.
  gl.disable(GL_DEPTH_TEST);
  gl.disable(GL_CULL_FACE);
}

}  // namespace bs
