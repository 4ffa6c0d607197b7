#pragma once

#include <optional>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace bs {

class BroadsideGun;
class SceneObject;
class TypeRegistry;

// Faint marks on the sea where the balls of each broadside land at the elevation in force:
// one mark per gun, kept each frame at the point its ball would meet the water, fired from
// where the gun stands and as it is laid now. Both sides show, manned or not.
class BroadsideRangeMarks : public Component {
 public:
  TemplateRef markTemplate;
  Handle<SceneObject> gunsLeft;
  Handle<SceneObject> gunsRight;
  float meetHeight = 0.22f;

  void onStart() override;
  void onFrame() override;
  void onRemove() override;

  // Where a ball launched from `muzzle` along `direction` at `speed` first comes down to
  // `height` under `gravity`; nothing when it never does (fired straight up in no gravity).
  static std::optional<Vector3> landing(Vector3 muzzle, Vector3 direction, float speed, Vector3 gravity, float height);

  static void registerType(TypeRegistry& registry);

 private:
  struct Mark {
    Handle<BroadsideGun> gun;
    Handle<SceneObject> mark;
  };
  std::vector<Mark> marks_;
};

}  // namespace bs
