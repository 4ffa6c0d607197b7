#include "app/ComponentRegistration.h"

#include "automation/DemoComponents.h"
#include "battery/BatteryComponents.h"
#include "enemy/EnemyComponents.h"
#include "level/LevelComponents.h"
#include "localization/LocalizationComponents.h"
#include "platform/audio/AudioComponents.h"
#include "platform/navigation/NavigationComponents.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiComponents.h"
#include "player/PlayerComponents.h"
#include "profile/ProfileComponents.h"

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
  registerPhysicsComponents(types);
  registerNavigationComponents(types);
  registerRenderComponents(types);
  registerDemoComponents(types);
  registerLocalizationComponents(types);
  registerProfileComponents(types);
  registerLevelComponents(types);
  addLevelSceneChecks(engine);
  registerPlayerComponents(types);
  registerEnemyComponents(types);
  registerBatteryComponents(types);
}

}  // namespace bs
