#pragma once

#include <array>

#include "platform/render/Light.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/FieldCodec.h"

namespace bs {

class TypeRegistry;

template <>
struct EnumNames<Light::Kind> {
  static constexpr std::array<const char*, 3> names = {"sun", "beam", "lantern"};
};

template <>
struct EnumNames<ParticleEmitter::Kind> {
  static constexpr std::array<const char*, 6> names = {"smoke", "fire", "splash", "muzzleFlash", "fireworks",
                                                       "spray"};
};

// Light, SeaSurface, MeshRenderer, ParticleEmitter and Camera: data for the window's
// renderer, configured by scene files like any other component.
void registerRenderComponents(TypeRegistry& registry);

}  // namespace bs
