#include "app/ComponentRegistration.h"

#include "automation/DemoComponents.h"
#include "platform/audio/AudioComponents.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiComponents.h"

namespace bs {

void registerAllComponents(Engine& engine) {
  // The tags scenes use to tell objects apart.
  for (const char* tag : {"Player", "Unit", "Enemy", "Amm", "Water", "Grund", "MainCamera", "PosAtackEnemyP",
                          "PosAtackEnemyZ", "PosFollowShipUnit", "HelthPoint"}) {
    engine.addTag(tag);
  }
  TypeRegistry& types = engine.types();
  registerUiComponents(types);
  registerAudioComponents(types);
  registerDemoComponents(types);
}

}  // namespace bs
