#pragma once

#include "platform/scene/Component.h"

namespace bs {

class TypeRegistry;

// One broadside sensor's flag, under the name scene files, scripts and tests know:
// _canFireUnitGL on the left, _canFireUnitGR on the right (a macro, as a template cannot
// spell member names).
#define BS_HIT_GUNS_UNIT_SIDE(Side, side, G)                                           \
  struct hitGunsUnit##Side##Flag {                                                     \
    static constexpr const char* kSide = #Side;                                        \
    static constexpr const char* kSideWord = #side;                                    \
    static constexpr const char* kEnding = #G;                                         \
    bool _canFireUnit##G = false;                                                      \
    static constexpr auto flag() { return &hitGunsUnit##Side##Flag::_canFireUnit##G; } \
  };
BS_HIT_GUNS_UNIT_SIDE(Left, left, GL)
BS_HIT_GUNS_UNIT_SIDE(Right, right, GR)
#undef BS_HIT_GUNS_UNIT_SIDE

// The trigger volume along one broadside of the escort (hitGunsUnitLeft, hitGunsUnitRight):
// its flag tells that side's guns whether an enemy ship lies in their line of fire.
template <typename Side>
class hitGunsUnitSide : public Component, public Side {
 public:
  bool raised() const { return this->*Side::flag(); }

  void onTriggerStay(SceneObject& other) override;
  void onTriggerExit(SceneObject& other) override;

  static void registerType(TypeRegistry& registry);
};

extern template class hitGunsUnitSide<hitGunsUnitLeftFlag>;
extern template class hitGunsUnitSide<hitGunsUnitRightFlag>;

}  // namespace bs
