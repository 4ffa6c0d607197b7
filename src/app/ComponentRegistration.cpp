/*
 * Fills an engine with the tags and component types that scenes can refer to. The tags go to the
 * engine itself, while the types go to its registry through one call for each module.
 */
#include "app/ComponentRegistration.h"

#include "ads/AdsComponents.h"
#include "automation/DemoComponents.h"
#include "battery/BatteryComponents.h"
#include "effects/EffectsComponents.h"
#include "enemy/EnemyComponents.h"
#include "escort/EscortComponents.h"
#include "frontend/FrontendComponents.h"
#include "island/IslandComponents.h"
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
#include "prototypes/PrototypeComponents.h"
#include "sea/SeaComponents.h"
#include "shared/Tags.h"
#include "zones/ZoneComponents.h"

namespace bs {

void registerAllComponents(Engine& engine) {
  // The tags scenes use to tell objects apart.
  for (std::string_view tag : Tags::kAll) engine.addTag(std::string(tag));
  // A reference to the engine's own registry, so the calls below add to it in place. A new module
  // needs both its include above and a call here; without the call its types stay out of the
  // registry, and so out of whatever looks types up there.
  TypeRegistry& types = engine.types();
  registerUiComponents(types);
  registerAudioComponents(types);
  registerPhysicsComponents(types);
  registerNavigationComponents(types);
  registerRenderComponents(types);
  registerDemoComponents(types);
  registerLocalizationComponents(types);
  registerFrontendComponents(types);
  registerProfileComponents(types);
  registerLevelComponents(types);
  registerSeaComponents(types);
  registerPlayerComponents(types);
  registerEnemyComponents(types);
  registerEscortComponents(types);
  registerBatteryComponents(types);
  registerIslandComponents(types);
  registerZoneComponents(types);
  registerEffectsComponents(types);
  registerPrototypeComponents(types);
  registerAdsComponents(types);
}

}  // namespace bs
