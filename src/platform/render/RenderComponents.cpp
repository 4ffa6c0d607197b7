#include "platform/render/RenderComponents.h"

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SeaSurface.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void registerRenderComponents(TypeRegistry& registry) {
  registry.add<Light>("Light")
      .field("kind", &Light::kind, "sun lights the scene along the object's forward axis; beam is a light cone")
      .field("color", &Light::color)
      .field("intensity", &Light::intensity, "brightness factor, 0 to 8")
      .field("range", &Light::range, "beam length, world units, 1 to 2000")
      .field("angle", &Light::angle, "beam's full opening angle, degrees, 1 to 120");
  registry.add<SeaSurface>("SeaSurface")
      .field("size", &SeaSurface::size, "side of the square, world units, 10 to 20000")
      .field("deepColor", &SeaSurface::deepColor)
      .field("shallowColor", &SeaSurface::shallowColor)
      .field("waveHeight", &SeaSurface::waveHeight, "swell height, world units, 0 to 5")
      .field("waveLength", &SeaSurface::waveLength, "swell length, world units, 2 to 500")
      .field("foamWidth", &SeaSurface::foamWidth, "world units from the shore with foam, 0 to 50")
      .field("shallowWidth", &SeaSurface::shallowWidth, "world units from shallow to deep, 0.1 to 200");
  registry.add<MeshRenderer>("MeshRenderer")
      .field("mesh", &MeshRenderer::mesh, "art-kit model name")
      .field("tint", &MeshRenderer::tint, "multiplies the model's colours; alpha below 1 is translucent")
      .field("visible", &MeshRenderer::visible)
      .field("emission", &MeshRenderer::emission, "fraction shown unlit, 0 to 1");
  registry.add<ParticleEmitter>("ParticleEmitter")
      .field("kind", &ParticleEmitter::kind)
      .field("rate", &ParticleEmitter::rate, "particles per second while emitting, 0 to 2000")
      .field("burst", &ParticleEmitter::burst, "particles at once when emission starts, 0 to 5000")
      .field("lifetime", &ParticleEmitter::lifetime, "seconds, 0.05 to 30")
      .field("size", &ParticleEmitter::size, "diameter at birth, world units, 0.01 to 50")
      .field("speed", &ParticleEmitter::speed, "launch speed, world units per second, 0 to 200")
      .field("spread", &ParticleEmitter::spread, "launch cone half-angle, degrees, 0 to 180")
      .field("color", &ParticleEmitter::color, "multiplies the kind's colours")
      .field("emitting", &ParticleEmitter::emitting);
  registry.add<Camera>("Camera")
      .field("target", &Camera::target, "object followed; none keeps the camera where it is")
      .field("offset", &Camera::offset, "world units from the target at zoom 1")
      .field("lookOffset", &Camera::lookOffset, "world units from the target's origin to look at")
      .field("followHeading", &Camera::followHeading, "turn the offset with the target's heading")
      .field("smoothing", &Camera::smoothing, "seconds, 0 to 5; 0 follows rigidly")
      .field("zoom", &Camera::zoom, "offset factor within minZoom to maxZoom")
      .field("minZoom", &Camera::minZoom, "0.05 to 10")
      .field("maxZoom", &Camera::maxZoom, "0.05 to 10")
      .field("zoomStep", &Camera::zoomStep, "fraction per wheel notch, 0 to 1")
      .field("orbitSpeed", &Camera::orbitSpeed, "degrees per second around the target, -90 to 90")
      .field("fieldOfView", &Camera::fieldOfView, "vertical, degrees, 10 to 120")
      .field("nearClip", &Camera::nearClip, "world units, 0.01 to 100")
      .field("farClip", &Camera::farClip, "world units, 1 to 100000")
      .operation("ZoomIn", &Camera::zoomIn)
      .operation("ZoomOut", &Camera::zoomOut)
      .operation("ZoomBy", &Camera::zoomBy);
}

}  // namespace bs
