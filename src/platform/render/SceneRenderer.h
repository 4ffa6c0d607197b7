#pragma once

#include <string>
#include <vector>

#include "platform/render/BeamPass.h"
#include "platform/render/FrameContext.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshPass.h"
#include "platform/render/ParticlePass.h"
#include "platform/render/ParticleSimulation.h"
#include "platform/render/SeaPass.h"
#include "platform/render/SkyPass.h"
#include "platform/scene/Handle.h"

namespace bs {

class Camera;
class Log;
class Scene;
class SeaSurface;

// Draws the 3D part of a scene: its models, sky, sea, particles and light beams, seen by
// its main camera and lit by its sun. Reads components only; changes nothing in the scene.
class SceneRenderer {
 public:
  SceneRenderer(const GlFunctions& gl, Log& log);
  // Compiles the shaders; gives the first error.
  std::string init();

  void draw(Scene& scene, Vector2 drawableSize);

  // The view and light of the last drawn frame (world canvases are placed with it).
  const FrameContext& lastFrame() const { return frame_; }
  MeshLibrary& meshes() { return meshes_; }
  const ParticleSimulation& particles() const { return particles_; }

  // The camera the scene is seen through: the one on the object tagged "MainCamera", else
  // the first in the scene; null when there is none.
  static Camera* mainCamera(Scene& scene);
  // The view for a drawable of that size: through the main camera, else from a fixed
  // point looking at the world's origin.
  static ViewProjection viewOf(Scene& scene, Vector2 drawableSize);
  static SkyLighting lightOf(Scene& scene);

 private:
  void gather(Scene& scene);
  bool mayShow(const MeshLibrary::Entry& mesh, const glm::mat4& model) const;
  void bakeShore(Scene& scene, SeaSurface& sea);
  // The lanterns nearest the view into the frame's slots, dimmed by the hour, each with a
  // glow of its own.
  void lightLanterns();

  const GlFunctions& gl_;
  Log& log_;
  MeshLibrary meshes_;
  MeshPass meshPass_;
  SeaPass seaPass_;
  SkyPass skyPass_;
  ParticlePass particlePass_;
  BeamPass beamPass_;
  ParticleSimulation particles_;
  FrameContext frame_;

  // Gathered each frame; kept to reuse their storage.
  std::vector<MeshPass::Item> opaque_;
  std::vector<MeshPass::Item> translucent_;
  std::vector<BeamPass::Item> beams_;
  std::vector<FrameContext::Lamp> lanterns_;
  std::vector<ParticleSimulation::Sprite> covering_;
  std::vector<ParticleSimulation::Sprite> glowing_;
  SeaSurface* sea_ = nullptr;
  Vector3 seaCenter_;
  Handle<Component> bakedSea_;
};

}  // namespace bs
