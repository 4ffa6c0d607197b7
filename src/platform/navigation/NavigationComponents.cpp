#include "platform/navigation/NavigationComponents.h"

#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationArea.h"
#include "platform/navigation/NavigationObstacle.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void registerNavigationComponents(TypeRegistry& types) {
  types.add<NavigationArea>("NavigationArea")
      .field("size", &NavigationArea::size, "[width along x, depth along z], world units, 1 to 100000")
      .field("agentRadius", &NavigationArea::agentRadius, "world units, 0.05 to 100: ships keep this far from land")
      .field("agentHeight", &NavigationArea::agentHeight, "world units, 0.05 to 100")
      .field("cellSize", &NavigationArea::cellSize, "world units: 0 automatic, else 0.01 to 100");
  types.add<NavigationAgent>("NavigationAgent")
      .field("speed", &NavigationAgent::speed, "world units per second, 0 to 1000")
      .field("acceleration", &NavigationAgent::acceleration, "world units per second squared, 0 to 10000")
      .field("angularSpeed", &NavigationAgent::angularSpeed, "degrees per second, 0 to 36000")
      .field("stoppingDistance", &NavigationAgent::stoppingDistance, "world units, 0 or more")
      .field("radius", &NavigationAgent::radius, "world units; 0 takes the navigation area's agent radius")
      .field("isStopped", &NavigationAgent::isStopped, "true halts the agent where it is")
      .operation("ResetPath", &NavigationAgent::resetPath);
  types.add<NavigationObstacle>("NavigationObstacle")
      .field("footprint", &NavigationObstacle::footprint, "object-local points [x, y, z]; their outline seen from above is land")
      .field("radius", &NavigationObstacle::radius, "world units before scaling; a round island when there is no footprint");
}

}  // namespace bs
