/*
 * Describes the three navigation components to the type registry by name, tying each listed field
 * to its member with a text and, where given, a unit and range. The area's limits and the texts
 * quoting them come from the baker's own constants, so changing one there changes both.
 */
#include "platform/navigation/NavigationComponents.h"

#include "platform/navigation/NavMeshBaker.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationArea.h"
#include "platform/navigation/NavigationObstacle.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void registerNavigationComponents(TypeRegistry& types) {
  using Bake = NavMeshBaker;
  // The limits of size stand only in its text; the baker's check enforces them, so [200, 0.5] is
  // refused when baking. The range of cellSize starts at 0 to let the automatic value through.
  types.add<NavigationArea>("NavigationArea")
      .field("size", &NavigationArea::size,
             {"[width along x, depth along z] of the water, each " +
                  Bake::describeLimits(Bake::kSmallestSide, Bake::kLargestSide),
              "units"})
      .field("agentRadius", &NavigationArea::agentRadius,
             {"ships keep this far from land", "units", between(Bake::kSmallestAgent, Bake::kLargestAgent)})
      .field("agentHeight", &NavigationArea::agentHeight,
             {"height of the ships", "units", between(Bake::kSmallestAgent, Bake::kLargestAgent)})
      .field("cellSize", &NavigationArea::cellSize,
             {"grid cell of the bake; 0 picks half the agent radius, else " +
                  Bake::describeLimits(Bake::kSmallestCell, Bake::kLargestCell),
              "units", between(0, Bake::kLargestCell)});
  // The two state entries bind private members, which NavigationAgent's friend declaration
  // permits. ResetPath clears only hasDestination and leaves the old point in destination, so the
  // two must be read together.
  types.add<NavigationAgent>("NavigationAgent")
      .field("speed", &NavigationAgent::speed, {"top speed", "units/s", between(0, 1000)})
      .field("acceleration", &NavigationAgent::acceleration,
             {"how fast it gains speed", "units/s²", between(0, 10000)})
      .field("angularSpeed", &NavigationAgent::angularSpeed,
             {"how fast it turns toward its velocity", "degrees/s", between(0, 36000)})
      .field("stoppingDistance", &NavigationAgent::stoppingDistance,
             {"stops this close to its destination", "units", atLeast(0)})
      .field("radius", &NavigationAgent::radius,
             {"its size for keeping clear of other agents; 0 takes the area's agent radius", "units", atLeast(0)})
      .field("isStopped", &NavigationAgent::isStopped, "halts the agent where it is")
      .state("destination", &NavigationAgent::destination_, {"where it was last sent", "units"})
      .state("hasDestination", &NavigationAgent::hasDestination_, "it has been sent somewhere and not reset")
      .operation("ResetPath", &NavigationAgent::resetPath);
  // A footprint with any points makes radius count for nothing. With both left at their defaults
  // the obstacle yields no points.
  types.add<NavigationObstacle>("NavigationObstacle")
      .field("footprint", &NavigationObstacle::footprint,
             {"object-local points [x, y, z]; their outline seen from above is land", "units"})
      .field("radius", &NavigationObstacle::radius,
             {"with no footprint, a round island of this radius, before scaling", "units", atLeast(0)});
}

}  // namespace bs
