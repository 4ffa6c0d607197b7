/*
 * Builds the table through which scene files set up the render components: five types, each with
 * named fields tied to member pointers. A field carries a description, and scalar numbers also
 * carry a unit and a range. Nothing is drawn here; the components only hold settings, which
 * drawing code such as SeaPass reads later. Default values are not in the table but in the member
 * initialisers of the classes.
 */
#include "platform/render/RenderComponents.h"

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SeaSurface.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

// The quoted type, field and operation names are what scene files refer to, apart from the C++
// names. Renaming a member needs only its pointer changed here, while changing a string breaks the
// files that use it.
void registerRenderComponents(TypeRegistry& registry) {
  // One class serves three kinds, so a field's meaning depends on kind: range is a beam's length
  // but a lantern's reach. On the sea a lantern fades with the square of the remaining share: at
  // range 60, water 30 units away gets (1 - 30/60)^2 = 0.25 of its colour.
  registry.add<Light>("Light")
      .field("kind", &Light::kind,
             "sun lights the scene along the object's forward axis; beam is a light cone; lantern a small "
             "light at the object, lit from dusk to dawn")
      .field("color", &Light::color, "colour of the light")
      .field("intensity", &Light::intensity, {"brightness", "x", between(0, 8)})
      .field("range", &Light::range, {"length of a beam; how far a lantern lights", "units", between(1, 2000)})
      .field("angle", &Light::angle, {"full opening angle of a beam", "degrees", between(1, 120)});
  // SeaPass clamps these numbers again to the same limits when it draws, so a range widened only
  // here has no effect beyond the old limit. waveHeight is split 0.5, 0.3 and 0.2 over three
  // waves: at 2 they are 1.0, 0.6 and 0.4 high, and the surface rises at most 2 units.
  registry.add<SeaSurface>("SeaSurface")
      .field("size", &SeaSurface::size, {"side of the square of water", "units", between(10, 20000)})
      .field("deepColor", &SeaSurface::deepColor, "colour of open water")
      .field("shallowColor", &SeaSurface::shallowColor, "colour of water beside land")
      .field("waveHeight", &SeaSurface::waveHeight, {"height of the long swell", "units", between(0, 5)})
      .field("waveLength", &SeaSurface::waveLength, {"length of the long swell", "units", between(2, 500)})
      .field("foamWidth", &SeaSurface::foamWidth, {"how far from the shore the foam reaches", "units", between(0, 50)})
      .field("shallowWidth", &SeaSurface::shallowWidth,
             {"distance over which shallow water turns deep", "units", between(0.1, 200)});
  registry.add<MeshRenderer>("MeshRenderer")
      .field("mesh", &MeshRenderer::mesh, "art-kit model name")
      .field("tint", &MeshRenderer::tint, "multiplies the model's colours; alpha below 1 is translucent")
      .field("visible", &MeshRenderer::visible, "false draws nothing")
      .field("emission", &MeshRenderer::emission,
             {"share of the colour shown unlit (lamps at night)", "fraction", between(0, 1)});
  // Rate and lifetime multiply: the defaults, 12 a second for 2 s, keep about 24 particles in
  // flight.
  registry.add<ParticleEmitter>("ParticleEmitter")
      .field("kind", &ParticleEmitter::kind, "the look and motion of the particles")
      .field("rate", &ParticleEmitter::rate, {"particles made per second while emitting", "count/s", between(0, 2000)})
      .field("burst", &ParticleEmitter::burst,
             {"particles at once each time emission starts", "count", between(0, 5000)})
      .field("lifetime", &ParticleEmitter::lifetime, {"how long a particle lives", "s", between(0.05, 30)})
      .field("size", &ParticleEmitter::size, {"diameter of a particle at birth", "units", between(0.01, 50)})
      .field("speed", &ParticleEmitter::speed, {"launch speed", "units/s", between(0, 200)})
      .field("spread", &ParticleEmitter::spread, {"half-angle of the launch cone", "degrees", between(0, 180)})
      .field("color", &ParticleEmitter::color, "multiplies the kind's colours")
      .field("emitting", &ParticleEmitter::emitting, "false makes no new particles; those in flight live on");
  // The zoom's range is only an outer bound, since the tighter limits are fields themselves.
  // ZoomIn and ZoomOut are zoomBy with -1 and 1, so all three operations share one path.
  registry.add<Camera>("Camera")
      .field("target", &Camera::target, "object followed; none keeps the camera where it is")
      .field("offset", &Camera::offset, {"where the camera sits from the target at zoom 1", "units"})
      .field("lookOffset", &Camera::lookOffset,
             {"the point looked at, from the target's origin, turned with the offset", "units"})
      .field("followHeading", &Camera::followHeading, "turn the offset with the target's heading")
      .field("smoothing", &Camera::smoothing,
             {"time to close most of the gap to the wanted pose; 0 follows rigidly", "s", between(0, 5)})
      .field("zoom", &Camera::zoom, {"factor on the offset, kept within minZoom to maxZoom", "x", between(0.05, 10)})
      .field("minZoom", &Camera::minZoom, {"closest zoom", "x", between(0.05, 10)})
      .field("maxZoom", &Camera::maxZoom, {"farthest zoom", "x", between(0.05, 10)})
      .field("zoomStep", &Camera::zoomStep,
             {"share of the zoom changed per wheel notch or key press", "fraction", between(0, 1)})
      .field("orbitSpeed", &Camera::orbitSpeed, {"turning round the target", "degrees/s", between(-90, 90)})
      .field("fieldOfView", &Camera::fieldOfView,
             {"vertical opening angle in a window 16:9 or wider; narrower ones keep the width", "degrees",
              between(10, 120)})
      .field("nearClip", &Camera::nearClip, {"nearest distance drawn", "units", between(0.01, 100)})
      .field("farClip", &Camera::farClip, {"farthest distance drawn", "units", between(1, 100000)})
      .operation("ZoomIn", &Camera::zoomIn)
      .operation("ZoomOut", &Camera::zoomOut)
      .operation("ZoomBy", &Camera::zoomBy);
}

}  // namespace bs
