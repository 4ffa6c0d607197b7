#pragma once

#include <tuple>

#include "player/BroadsideGun.h"

namespace bs {

class MovePlayerController;
class TypeRegistry;

// One broadside's fields of its guns, under the names scene files, scripts and tests know:
// the side in the helm's (_onGunsFireLeft), its initial after SG in the others
// (fireRateSGL). A macro, as a template cannot spell member names; members() hands them
// to OneShotGuns as helm, flash countdown, cooldown, ready.
#define BS_ONE_SHOT_GUNS_SIDE(Side, side, G)                                                            \
  struct OneShotGuns##Side##Fields {                                                                    \
    static constexpr const char* kSide = #Side;                                                         \
    static constexpr const char* kSideWord = #side;                                                     \
    static constexpr const char* kInitial = #G;                                                         \
    Handle<MovePlayerController> _onGunsFire##Side;                                                     \
    float nextFireSG##G = 0.0f;                                                                         \
    float fireRateSG##G = 0.0f;                                                                         \
    bool canFireSG##G = false;                                                                          \
    static constexpr auto members() {                                                                   \
      using F = OneShotGuns##Side##Fields;                                                              \
      return std::tuple(&F::_onGunsFire##Side, &F::nextFireSG##G, &F::fireRateSG##G, &F::canFireSG##G); \
    }                                                                                                   \
    /* The helm's reload countdown of this side (a template: the helm is only declared here). */        \
    template <typename Helm>                                                                            \
    static float& countdown(Helm& helm) {                                                               \
      return helm.fireRateGunPl##Side;                                                                  \
    }                                                                                                   \
  };
BS_ONE_SHOT_GUNS_SIDE(Left, left, L)
BS_ONE_SHOT_GUNS_SIDE(Right, right, R)
#undef BS_ONE_SHOT_GUNS_SIDE

// A gun of one broadside (OneShotGunsLeft, OneShotGunsRight); its cooldown comes from that
// side's reload countdown on the helm.
template <typename Side>
class OneShotGuns : public BroadsideGun, public Side {
 public:
  void onStart() override;
  void onFrame() override;

  static void registerType(TypeRegistry& registry);
};

extern template class OneShotGuns<OneShotGunsLeftFields>;
extern template class OneShotGuns<OneShotGunsRightFields>;

}  // namespace bs
