#pragma once

#include "platform/render/artkit/MeshData.h"

namespace bs {

// Small things of the sea and the shore: the floating resource crate, the boundary buoy, the
// salute's firework shell and the coastal battery.
class PropModels {
 public:
  // A banded wooden crate about 1.4 units across, a third of it under water.
  static MeshData crate();
  // A red and white spar buoy with a top mark, about 3.5 units tall above the water.
  static MeshData seaBoundaryBuoy();
  // A small rocket flying along +z (the salute turns its forward axis up).
  static MeshData fireworkShell();
  // The emplacement: a round stone platform with a parapet and a turntable; anchor
  // "gun_pivot" where the gun's turning axis meets the turntable.
  static MeshData batteryBase();
  // The turning part: a carriage on a pivot with the barrel along +z, origin on the turning
  // axis at the turntable; anchor "muzzle".
  static MeshData batteryGun();
  // Base and gun together, as they stand.
  static MeshData battery();
};

}  // namespace bs
