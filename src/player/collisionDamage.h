#pragma once

#include <array>

#include "platform/scene/Component.h"
#include "platform/scene/FieldCodec.h"

namespace bs {

class TypeRegistry;

// A hazard volume (a reef, a rock): every ship entering it takes colDamage, the player's
// ship through its hull damage (it stops dead), enemies and the escort through TakeDamage.
class collisionDamage : public Component {
 public:
  // What the ship would run into, for the warning's words.
  enum class Hazard { Shoal, Reef, Rock, Shore };

  float colDamage = 300.0f;
  Hazard hazard = Hazard::Shoal;

  // "hazard.shoal" and so on: the text key of the warning's words.
  static const char* textKey(Hazard hazard);

  void onTriggerEnter(SceneObject& other) override;

  static void registerType(TypeRegistry& registry);
};

template <>
struct EnumNames<collisionDamage::Hazard> {
  static constexpr std::array<const char*, 4> names = {"shoal", "reef", "rock", "shore"};
};

}  // namespace bs
